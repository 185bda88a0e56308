/*
 * Tests the player's horizontal distance late in each frame; exactly at the radius still counts as
 * inside.
 */
#include "game/core/DoActionOnDistanceExit.h"

#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"

namespace gw {

void DoActionOnDistanceExit::LateUpdate() {
    GameObject* player = SceneInfo::player();
    if (!player) return;
    if (Vec::HorizontalSqrDistance(transform().position(), player->transform().position()) > radius * radius)
        onExit.Raise();
}

}  // namespace gw
