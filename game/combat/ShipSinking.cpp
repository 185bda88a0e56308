/*
 * Stops a ship, takes away its collisions and then lowers and heels it frame by frame until the
 * object is destroyed.
 */
#include "game/combat/ShipSinking.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/ship/ShipMovement.h"

namespace gw {

void ShipSinking::Sink() {
    if (sinking_ || !gameObject().activeInHierarchy()) return;
    sinking_ = true;
    if (auto* m = GetComponent<ShipMovement>()) m->BlockMovement();
    if (auto* rb = GetComponent<Rigidbody>()) rb->ZeroVelocity();
    for (Collider* c : gameObject().GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
    StartRoutine(Run());
}

Routine ShipSinking::Run() {
    const Vector3 start = transform().position();
    const Quaternion rot = transform().rotation();
    float t = 0.0f;
    while (t < sinkTime) {
        co_await Wait::Frame();
        t += Time::deltaTime();
        const float k = Mathf::Clamp01(t / sinkTime);
        // Computed from the starting pose, so no error builds up; the drop follows the square of
        // k: halfway, at depth 6, the ship is 1.5 down and heeled 12.5 degrees.
        transform().SetPosition(start - Vector3(0, depth * k * k, 0));
        transform().SetRotation(rot * Quat::Euler(0, 0, 25.0f * k));
    }
    onSunk.Raise();
    Destroy(&gameObject());
}

}  // namespace gw
