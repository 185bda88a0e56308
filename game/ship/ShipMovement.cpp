/*
 * Turns helm input into motion. Each SetInput call yaws the ship's root toward the wanted heading,
 * pushes it along its new forward direction, eases the model's heel and last pulls the position
 * back inside the world border. Heading lives on the root, while heel and pitch go only to the
 * model, so leaning never changes the direction of the push.
 */
#include "game/ship/ShipMovement.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/maps/WorldBorder.h"
#include "game/ship/ControlsInfo.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"

namespace gw {

void ShipMovement::Awake() {
    ship_ = GetComponent<Ship>();
    if (!rb) rb = GetComponent<Rigidbody>();
    if (auto* params = GetComponent<ShipParams>()) {
        // The lambdas hold a Ref and ask the params on every call, so changed steps count at once
        // and a destroyed component yields 0.
        Ref<ShipParams> p(params);
        fnSpeed = [p] { return p ? p->GetSpeed() : 0.0f; };
        fnAngularSpeed = [p] { return p ? p->GetAngularSpeed() : 0.0f; };
    } else {
        fnSpeed = [this] { return speed; };
        fnAngularSpeed = [this] { return angularSpeed; };
    }
}

void ShipMovement::SetInput(const ControlsInfo& c) {
    Ship* s = ship_.get();
    // Needs a built model, so input before Ship::InitShip does nothing. This return also skips the
    // heel and the border check.
    if (Time::timeScale() < 0.1f || !s || !s->ship() || isMovementBlocked) return;
    const float dt = Time::deltaTime();
    float tiltTarget = 0.0f;
    Transform& t = transform();
    if (c.active) {
        float oldYaw = Vec::Yaw(t.forward());
        // The step is capped by the turn rate: 120 degrees per second at scale 1 over 0.02 s
        // allows 2.4 degrees.
        float newYaw = Mathf::MoveTowardsAngle(oldYaw, -c.angle, fnAngularSpeed() * turnRateScale * dt);
        t.SetRotation(Quat::Euler(0.0f, newYaw, 0.0f));
        if (Rigidbody* body = rb.get()) body->AddForce(t.forward() * (c.dist * fnSpeed() * dt));
        float turn = Mathf::DeltaAngle(oldYaw, newYaw);
        if (turn < -0.1f) tiltTarget = -maxShipXAngle;
        else if (turn > 0.1f) tiltTarget = maxShipXAngle;
    }
    // Without active input or a real turn the target is 0, so the heel rights itself; from 30
    // degrees at the default rate that takes 3 seconds.
    tilt_ = Mathf::MoveTowardsAngle(tilt_, tiltTarget, angularXSpeed * dt);
    ApplyModelRotation();
    if (WorldBorder* border = WorldBorder::instance()) {
        std::optional<Vector3> corrected;
        if (border->CheckCoordinates(t.position(), corrected) && corrected) t.SetPosition(*corrected);
    }
}

void ShipMovement::SetShipRandomRotation() {
    // With the default angle this gives a tilt of 60 degrees and a pitch of 30, each to a random
    // side. A later SetInput eases the tilt back but keeps the pitch.
    tilt_ = (Random::Range(0, 2) == 0 ? -2.0f : 2.0f) * maxShipXAngle;
    pitch_ = (Random::Range(0, 2) == 0 ? -1.0f : 1.0f) * maxShipXAngle;
    ApplyModelRotation();
}

void ShipMovement::ApplyModelRotation() {
    // Our models lie along +z, so the heel turns the model about its length (z) axis and
    // the pitch about its beam (x); the heading stays with the ship's root.
    Ship* s = ship_.get();
    GameObject* model = s ? s->ship() : nullptr;
    if (!model) return;
    model->transform().SetLocalRotation(Quat::Euler(pitch_, 0.0f, tilt_));
}

}  // namespace gw
