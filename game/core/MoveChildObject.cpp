/*
 * Copies this object's world pose to the follower late in each frame, if there is one.
 */
#include "game/core/MoveChildObject.h"

#include "engine/scene/GameObject.h"

namespace gw {

void MoveChildObject::LateUpdate() {
    if (GameObject* c = childObject.get()) c->transform().SetPositionAndRotation(transform().position(), transform().rotation());
}

}  // namespace gw
