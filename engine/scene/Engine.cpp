/*
 * Advances the run one frame at a time: Frame turns the clock's real time into capped, scaled game
 * time, then takes the scenes through their steps. Constructing an engine makes it the run's
 * current one, and destroying it within the run shuts the scenes down. Game time must be updated
 * first, since the fixed-step loop catches up with it.
 */
#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/core/IdleWork.h"
#include "engine/core/Input.h"
#include "engine/core/RunContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDrawList.h"

namespace gw {
namespace {
struct EngineSlot {
    Engine* engine = nullptr;
};
}  // namespace

Engine::Engine(IClock& clock) : clock_(clock) {
    startReal_ = lastReal_ = clock_.Seconds();
    RunState<EngineSlot>().engine = this;
}

Engine::~Engine() {
    if (auto* ctx = RunContext::CurrentOrNull()) {
        SceneManager::Shutdown();
        // A later engine may have taken the slot, which then stays untouched.
        if (auto* slot = ctx->Find<EngineSlot>(); slot && slot->engine == this) slot->engine = nullptr;
    }
}

Engine* Engine::Current() {
    auto* ctx = RunContext::CurrentOrNull();
    if (!ctx) return nullptr;
    auto* slot = ctx->Find<EngineSlot>();
    return slot ? slot->engine : nullptr;
}

void Engine::Frame() {
    TimeState& t = Time::State();
    double now = clock_.Seconds();
    // A clock that steps back counts as no time passed.
    double realDt = std::max(0.0, now - lastReal_);
    lastReal_ = now;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(realDt);
    t.unscaledTime = now - startReal_;
    t.realtimeSinceStartup = now - startReal_;
    // With a cap of 0.1 and a timeScale of 0.5, a 2 s stall moves game time by 0.05 s.
    double gameDt = std::min(realDt, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
    t.time += gameDt;
    t.timeSinceLevelLoad = t.time - t.levelLoadTime;
    t.deltaTime = static_cast<float>(gameDt);

    // Both are chosen once, so a persistent scene first made during this frame starts stepping in
    // the next.
    Scene* scene = &SceneManager::GetActiveScene();
    Scene* keep = SceneManager::PersistentSceneIfAny();   // runs each step after the active scene
    auto both = [&](auto step) {
        step(*scene);
        if (keep) step(*keep);
    };

    // 1. input
    Input::BeginFrame();
    Input::onDispatch().Raise();
    for (bool f : Input::FocusChanges()) both([f](Scene& s) { s.SendFocus(f); });

    SceneManager::StepAsync();

    // 2. fixed steps
    const double fd = t.fixedDeltaTime;
    // With time 0.07, fixedTime 0.04 and a step of 0.02, one step runs and 0.01 is left for a
    // later frame; 1e-9 absorbs rounding.
    while (t.fixedTime + fd <= t.time + 1e-9) {
        t.fixedTime += fd;
        t.deltaTime = static_cast<float>(fd);
        t.inFixedStep = true;
        both([fd](Scene& s) { s.RunFixedStep(static_cast<float>(fd)); });
        t.inFixedStep = false;
    }
    // The fixed steps left their own length here; Update needs the frame's.
    t.deltaTime = static_cast<float>(gameDt);

    // 3..9
    both([](Scene& s) { s.RunStart(); });
    both([](Scene& s) { s.RunUpdate(); });
    onAfterUpdate.Raise();
    both([](Scene& s) { s.RunRoutines(); });
    both([](Scene& s) { s.RunLateUpdate(); });
    UiRenderQueue::Clear();  // the interface submits this frame's lists during OnBeforeRender
    both([](Scene& s) { s.RunBeforeRender(); });
    if (renderer) renderer->Render(*scene);
    both([](Scene& s) { s.RunEndOfFrame(); });
    both([](Scene& s) { s.RunDestroys(); });
    SceneManager::EndOfFrame();
    if (runIdleWork) IdleWork::RunOne();   // a picture or a sound made earlier and not yet needed, after drawing
    onFrameEnd.Raise();
}

}  // namespace gw
