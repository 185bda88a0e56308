/*
 * Turns raw collider contacts into enter and exit events for the player, with isInside as the
 * state between them.
 */
#include "game/core/PlayerZoneTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"

namespace gw {

bool PlayerZoneTrigger::IsPlayer(Collider& other) {
    GameObject* player = SceneInfo::player();
    if (!player) return false;
    if (&other.gameObject() == player) return true;
    Rigidbody* rb = other.attachedRigidbody();
    // A collider on another object counts too when its rigidbody sits on the player's object.
    return rb && &rb->gameObject() == player;
}

void PlayerZoneTrigger::OnTriggerEnter(Collider& other) {
    if (isInside || !IsPlayer(other)) return;
    // Set before raising, so a handler reads the new state.
    isInside = true;
    onEnter.Raise();
}

void PlayerZoneTrigger::OnTriggerExit(Collider& other) {
    if (!isInside || !IsPlayer(other)) return;
    isInside = false;
    onExit.Raise();
}

void PlayerZoneTrigger::OnDisable() {
    if (!isInside) return;
    isInside = false;
    onExit.Raise();
}

}  // namespace gw
