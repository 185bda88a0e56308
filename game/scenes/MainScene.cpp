#include "game/scenes/MainScene.h"

#include "engine/scene/Scene.h"

namespace gw {

void BuildMainScene(Scene& /*scene*/) {
    // The sea, the player's ship and the islands join here as their systems are built.
    GameObject::Create("Level");
    GameObject::Create("Level2D");
}

}  // namespace gw
