#include "game/scenes/Scenes.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/ArtDemoScene.h"
#include "game/scenes/IslandTestScene.h"
#include "game/scenes/BattleTestScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/UiDemoScene.h"
#include "game/scenes/SeaTestScene.h"

namespace gw {

void RegisterScenes() {
    SceneManager::Register("main", BuildMainScene);
    SceneManager::Register("ui-demo", BuildUiDemoScene);
    SceneManager::Register("sea-test", BuildSeaTestScene);
    SceneManager::Register("art-demo", BuildArtDemoScene);
    SceneManager::Register("island-test", BuildIslandTestScene);
    SceneManager::Register("battle-test", BuildBattleTestScene);
}

}  // namespace gw
