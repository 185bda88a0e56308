/*
 * Checks the player's horizontal distance late in each frame and raises an action only when
 * isInside changes; without a player it keeps its last state.
 */
#include "game/core/DoActionOnDistance.h"

#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"

namespace gw {

void DoActionOnDistance::LateUpdate() {
    GameObject* player = SceneInfo::player();
    if (!player) return;
    float d2 = Vec::HorizontalSqrDistance(transform().position(), player->transform().position());
    float r2 = radius * radius;
    if (d2 > r2 && isInside) {
        isInside = false;
        onExit.Raise();
    } else if (d2 <= r2 && !isInside) {
        isInside = true;
        onEnter.Raise();
    }
}

}  // namespace gw
