#include "game/scenes/Scenes.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/MainScene.h"

namespace gw {

void RegisterScenes() { SceneManager::Register("main", BuildMainScene); }

}  // namespace gw
