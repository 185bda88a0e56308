/*
 * Serves frame times from the current run's TimeState and reads the monotonic clock for real
 * seconds. The Time accessors go through State, so a new run starts from the defaults and a call
 * with no live run aborts.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/RunContext.h"

namespace gw {

double SteadyClock::Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace Time {
TimeState& State() { return RunState<TimeState>(); }
float timeScale() { return State().timeScale; }
void SetTimeScale(float s) { State().timeScale = s < 0.0f ? 0.0f : s; }
float deltaTime() { return State().deltaTime; }
float unscaledDeltaTime() { return State().unscaledDeltaTime; }
float fixedDeltaTime() { return State().fixedDeltaTime; }
// Float steps widen as time grows, to 1/64 second from 131072 seconds on; timeD keeps the finer
// value.
float time() { return static_cast<float>(State().time); }
double timeD() { return State().time; }
float timeSinceLevelLoad() { return static_cast<float>(State().timeSinceLevelLoad); }
double timeSinceLevelLoadD() { return State().timeSinceLevelLoad; }
float realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
double realtimeSinceStartupD() { return State().realtimeSinceStartup; }
int64_t frameCount() { return State().frameCount; }
}  // namespace Time

}  // namespace gw
