#pragma once
// Time: frame times in game and real seconds, the time scale and the scene clock.
// The engine advances it once per frame from an injected clock; game code only reads.
#include <cstdint>

namespace gw {

// The clock the engine reads real time from: the monotonic clock in the window,
// a virtual clock that tests advance by exact steps.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Seconds() = 0;          // monotonic seconds, any origin
};

class VirtualClock : public IClock {
public:
    double Seconds() override { return now_; }
    void Advance(double s) { now_ += s; }  // move the clock forward by s seconds
    void Set(double s) { now_ = s; }

private:
    double now_ = 0.0;
};

class SteadyClock : public IClock {
public:
    double Seconds() override;
};

struct TimeState {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;              // scaled frame time (fixedDeltaTime inside FixedUpdate)
    float unscaledDeltaTime = 0.0f;      // real frame time
    double time = 0.0;                   // game seconds since start, stands still in pause
    double timeSinceLevelLoad = 0.0;     // game seconds since the scene was loaded
    double levelLoadTime = 0.0;          // game time at which the scene was loaded
    double realtimeSinceStartup = 0.0;   // real seconds since start
    double unscaledTime = 0.0;           // real seconds since start, as seen by the frame
    double fixedTime = 0.0;              // game time of the last fixed step
    float fixedDeltaTime = 0.02f;        // length of one physics step
    float maximumDeltaTime = 0.3333f;    // longest frame the game clock accepts
    int64_t frameCount = 0;              // frames begun since start
    bool inFixedStep = false;
};

namespace Time {
float timeScale();                       // 0 while paused, 1 otherwise
void SetTimeScale(float s);              // set the time scale (negative values read as 0)
float deltaTime();                       // scaled seconds of this frame (or of this fixed step)
float unscaledDeltaTime();               // real seconds of this frame
float fixedDeltaTime();                  // seconds of one fixed step, 0.02
float time();                            // game seconds since start
double timeD();                          // the same at double precision
float timeSinceLevelLoad();              // game seconds since the scene was loaded
double timeSinceLevelLoadD();            // the same at double precision
float realtimeSinceStartup();            // real seconds since start
double realtimeSinceStartupD();          // the same at double precision
int64_t frameCount();                    // frames since start
TimeState& State();                      // the run's time state, for the engine loop
}  // namespace Time

}  // namespace gw
