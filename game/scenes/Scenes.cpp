#include "game/scenes/Scenes.h"

#include "engine/scene/SceneManager.h"
#include "game/localisation/LocalizationInit.h"
#include "game/scenes/ArtDemoScene.h"
#include "game/scenes/IslandTestScene.h"
#include "game/scenes/BattleTestScene.h"
#include "game/scenes/LoaderScene.h"
#include "game/scenes/DangersTestScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/UiDemoScene.h"
#include "game/scenes/SeaTestScene.h"

namespace gw {
namespace {
// Every scene starts with the language initializer, so the first scene of a run chooses the
// language before any of its texts is built.
SceneStep WithLanguage(void (*build)(Scene&)) {
    return [build](Scene& scene) {
        LocalizationInit::Create();
        build(scene);
    };
}
}  // namespace

void RegisterScenes() {
    SceneManager::Register("loader", WithLanguage(BuildLoaderScene));
    SceneManager::Register("main", WithLanguage(BuildMainScene));
    SceneManager::Register("ui-demo", WithLanguage(BuildUiDemoScene));
    SceneManager::Register("sea-test", WithLanguage(BuildSeaTestScene));
    SceneManager::Register("art-demo", WithLanguage(BuildArtDemoScene));
    SceneManager::Register("island-test", WithLanguage(BuildIslandTestScene));
    SceneManager::Register("battle-test", WithLanguage(BuildBattleTestScene));
    SceneManager::Register("dangers-test", WithLanguage(BuildDangersTestScene));
}

}  // namespace gw
