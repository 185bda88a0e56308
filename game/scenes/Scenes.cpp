#include "game/scenes/Scenes.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/UiDemoScene.h"

namespace gw {

void RegisterScenes() {
    SceneManager::Register("main", BuildMainScene);
    SceneManager::Register("ui-demo", BuildUiDemoScene);
}

}  // namespace gw
