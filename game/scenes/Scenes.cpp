#include "game/scenes/Scenes.h"

#include "engine/scene/SceneManager.h"
#include "game/localisation/LocalizationInit.h"
#include "game/templates/AdsTemplates.h"
#include "game/scenes/ArtDemoScene.h"
#include "game/scenes/IslandAssaultScene.h"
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
// Each scene also brings the analytics tracker in and reports its screen (none for the
// development scenes).
SceneStep WithLanguage(void (*build)(Scene&), const char* screenId = "") {
    return [build, screenId](Scene& scene) {
        LocalizationInit::Create();
        AdsTemplates::AddAnalytics(screenId);
        build(scene);
    };
}
}  // namespace

void RegisterScenes() {
    SceneManager::Register("loader", WithLanguage(BuildLoaderScene, "Loader"));
    SceneManager::Register("main", WithLanguage(BuildMainScene, "Main"));
    SceneManager::Register(kIslandAssaultScene, WithLanguage(BuildIslandAssaultScene, "IslandAttack"));
    SceneManager::Register("ui-demo", WithLanguage(BuildUiDemoScene));
    SceneManager::Register("sea-test", WithLanguage(BuildSeaTestScene));
    SceneManager::Register("art-demo", WithLanguage(BuildArtDemoScene));
    SceneManager::Register("island-test", WithLanguage(BuildIslandTestScene));
    SceneManager::Register("battle-test", WithLanguage(BuildBattleTestScene));
    SceneManager::Register("dangers-test", WithLanguage(BuildDangersTestScene));
}

}  // namespace gw
