/*
 * Keeps the table of scene builders and decides which scene plays. LoadScene only notes a name,
 * which EndOfFrame hands to LoadNow; LoadSceneAsync sets up a scene that StepAsync fills and
 * EndOfFrame activates. Both routes end in Activate, which tears the old scene down before the new
 * one wakes. The functions share one SceneManagerState, whose buildTarget steers TargetScene while
 * a builder runs.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace gw {
namespace {
struct SceneManagerState {
    std::map<std::string, std::vector<SceneStep>> builders;
    std::unique_ptr<Scene> active;
    Scene* buildTarget = nullptr;          // the scene whose builder is running, may be null
    std::string pendingLoad;               // LoadScene at the end of this frame
    struct Async {
        std::shared_ptr<AsyncOperation> op;
        std::string name;
        std::unique_ptr<Scene> scene;
        size_t step = 0;
        size_t steps = 0;
    };
    std::unique_ptr<Async> async;
    std::unique_ptr<Scene> persistent;     // made on first use, may be null
    // Members would otherwise be destroyed in reverse order of declaration, the persistent scene
    // first; the explicit resets make it go last.
    ~SceneManagerState() {
        async.reset();
        active.reset();
        persistent.reset();
    }
};
SceneManagerState& St() { return RunState<SceneManagerState>(); }

// The new scene is already the active one, and the level clock already reset, when its objects
// wake, so code run by the wake-up sees both. The old scene is still the active one during its own
// DestroyAll.
void Activate(std::unique_ptr<Scene> next) {
    SceneManagerState& s = St();
    if (s.active) {
        s.active->DestroyAll();
        s.active.reset();
    }
    s.active = std::move(next);
    TimeState& t = Time::State();
    t.levelLoadTime = t.time;
    t.timeSinceLevelLoad = 0.0;
    s.active->Activate();
}

void RunStep(Scene& scene, const SceneStep& step) {
    SceneManagerState& s = St();
    // Put back afterwards rather than set to null, so a build started inside another build returns
    // to the outer scene.
    Scene* prev = s.buildTarget;
    s.buildTarget = &scene;
    step(scene);
    s.buildTarget = prev;
}
}  // namespace

namespace SceneManager {
void Register(const std::string& name, SceneStep build) { St().builders[name] = {std::move(build)}; }
void RegisterSteps(const std::string& name, std::vector<SceneStep> steps) { St().builders[name] = std::move(steps); }
bool Exists(const std::string& name) { return St().builders.count(name) > 0; }
std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : St().builders) out.push_back(k);
    return out;
}

Scene& GetActiveScene() {
    SceneManagerState& s = St();
    if (!s.active) {
        s.active = std::make_unique<Scene>("untitled");
        s.active->Activate();
    }
    return *s.active;
}

Scene& TargetScene() {
    SceneManagerState& s = St();
    // With no builder running and no active scene yet, this creates the "untitled" one.
    return s.buildTarget ? *s.buildTarget : GetActiveScene();
}

Scene* PersistentSceneIfAny() { return St().persistent.get(); }

Scene& PersistentScene() {
    SceneManagerState& s = St();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("persistent");
        s.persistent->Activate();
    }
    return *s.persistent;
}

void BuildPersistent(const std::function<void()>& build) {
    SceneManagerState& s = St();
    Scene* prev = s.buildTarget;
    s.buildTarget = &PersistentScene();
    build();
    s.buildTarget = prev;
}

void LoadScene(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("Scene '{0}' does not exist", name);
        return;
    }
    // One name is held, so the last call in a frame wins.
    St().pendingLoad = name;
}

bool LoadNow(const std::string& name) {
    SceneManagerState& s = St();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Log::Error("Scene '{0}' does not exist", name);
        return false;
    }
    auto steps = it->second;  // a builder may register scenes; keep our copy
    auto scene = std::make_unique<Scene>(name);
    for (auto& step : steps) RunStep(*scene, step);
    Activate(std::move(scene));
    return true;
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    SceneManagerState& s = St();
    auto op = std::make_shared<AsyncOperation>();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Log::Error("Scene '{0}' does not exist", name);
        // An unknown name gives a finished operation, not null, so code waiting on isDone does not
        // hang.
        op->isDone = true;
        op->progress = 1.0f;
        return op;
    }
    auto a = std::make_unique<SceneManagerState::Async>();
    a->op = op;
    a->name = name;
    a->scene = std::make_unique<Scene>(name);
    a->steps = it->second.size();
    s.async = std::move(a);
    return op;
}

void StepAsync() {
    SceneManagerState& s = St();
    if (!s.async) return;
    auto& a = *s.async;
    auto it = s.builders.find(a.name);
    if (a.step < a.steps && it != s.builders.end()) {
        // Copied because the step may register this name again, which would replace the stored
        // function while it runs.
        SceneStep step = it->second[a.step];
        RunStep(*a.scene, step);
        ++a.step;
    }
    // Building fills only the first 0.9: two of four steps done gives 0.45. A scene without steps
    // reports 0.9 at once, which also avoids dividing by zero.
    a.op->progress = a.steps == 0 ? 0.9f : 0.9f * static_cast<float>(a.step) / static_cast<float>(a.steps);
}

void EndOfFrame() {
    SceneManagerState& s = St();
    if (s.async && s.async->step >= s.async->steps && s.async->op->allowSceneActivation) {
        // Moved out of the state first, so a LoadSceneAsync made while the new scene wakes is kept
        // for later frames. The operation reports done only after the scene is awake.
        auto a = std::move(s.async);
        Activate(std::move(a->scene));
        a->op->progress = 1.0f;
        a->op->isDone = true;
    }
    // Runs after the background load, so if both are due in one frame the scene named here is the
    // one left playing. The name is cleared before loading so that a LoadScene made by the new
    // scene survives to the next call.
    if (!s.pendingLoad.empty()) {
        std::string name = std::move(s.pendingLoad);
        s.pendingLoad.clear();
        LoadNow(name);
    }
}

void Shutdown() {
    SceneManagerState& s = St();
    s.async.reset();
    if (s.active) s.active->DestroyAll();
    s.active.reset();
    if (s.persistent) s.persistent->DestroyAll();
    s.persistent.reset();
}
}  // namespace SceneManager
}  // namespace gw
