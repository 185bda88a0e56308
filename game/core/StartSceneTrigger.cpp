/*
 * Raises a scene event once, guarded by a flag kept in the run's state, and then switches its
 * object off.
 */
#include "game/core/StartSceneTrigger.h"

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "game/core/PlayerDataValueBool.h"

namespace gw {
namespace {
struct StartSceneState {
    PlayerDataValueBool shown{"isStartSceneShowed"};
};
}  // namespace

PlayerDataValueBool& StartSceneTrigger::isStartSceneShowed() { return RunState<StartSceneState>().shown; }

void StartSceneTrigger::Start() { StartRoutine(Run()); }

Routine StartSceneTrigger::Run() {
    co_await Wait::Frame();
    PlayerDataValueBool& shown = isStartSceneShowed();
    if (!shown.value()) {
        // Set before the event, so listeners already read true and an interrupted introduction
        // does not replay.
        shown.SetValue(true);
        onShowScene.Raise();
    }
    gameObject().SetActive(false);
}

}  // namespace gw
