#include "game/environment/ObjectRotation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

void ObjectRotation::Start() {
    // Flipping the sign of speed reverses the turn and keeps its rate.
    if (random_direction && Random::Range(0, 2) == 1) speed = -speed;
}

void ObjectRotation::Update() {
    float dt = unscaled_time ? Time::unscaledDeltaTime() : Time::deltaTime();
    Vector3 a = Vec::Normalized(axis);
    if (a == Vector3(0.0f)) return;
    // Multiplied on the right, the step turns about the object's own axis, not its parent's;
    // normalising keeps the axis length from mattering.
    transform().SetLocalRotation(transform().localRotation() * Quat::AngleAxis(speed * dt, a));
}

}  // namespace gw
