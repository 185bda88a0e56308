#pragma once
// Engine: runs one frame at a time over the active scene, in the fixed order:
//   1 input events are dispatched
//   2 fixed steps of 0.02 s game time: FixedUpdate, physics, trigger/collision callbacks
//   3 Start of newly enabled components
//   4 Update
//   5 routines waiting for frames, seconds or conditions resume
//   6 LateUpdate
//   7 OnBeforeRender, then rendering
//   8 end-of-frame routines resume
//   9 pending destroys, then a pending scene load, then one piece of idle work (IdleWork.h)
// Each step runs over the active scene, then over the persistent scene if there is one.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace gw {

class Scene;

// Draws the active scene; the window backend provides one, headless runs none.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(Scene& scene) = 0;   // draw every camera of the scene
    virtual void RequestScreenshot(const std::string& /*path*/) {}   // write the next drawn frame as a PNG
};

class Engine {
public:
    explicit Engine(IClock& clock);          // the clock is not owned
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();                // the run's engine, may be null

    void Frame();                            // run one whole frame
    IClock& clock() { return clock_; }
    IRenderer* renderer = nullptr;           // may be null (headless)
    bool runIdleWork = true;                 // one piece of IdleWork per frame; a window loop may run it itself after presenting
    bool quitRequested = false;              // set by Quit; the loop ends after the frame
    Event<> onFrameEnd;                      // after the whole frame (scripts, reports)
    Event<> onAfterUpdate;                   // between Update and routines (debug tools)

private:
    IClock& clock_;
    double startReal_ = 0.0;
    double lastReal_ = 0.0;
};

}  // namespace gw
