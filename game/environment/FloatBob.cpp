/*
 * Offsets are worked out from the clock and a random phase, not added up frame by frame, so bobs
 * do not drift and neighbours differ.
 */
#include "game/environment/FloatBob.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

void FloatBob::Start() {
    phase_ = Random::Range(0.0f, 6.2831853f);
    base_ = transform().localPosition();
}

void FloatBob::Update() {
    float t = Time::time() * 6.2831853f / period + phase_;
    transform().SetLocalPosition(base_ + Vector3(0, std::sin(t) * amplitude, 0));
    // 57.3 turns the phase from radians into degrees.
    float yaw = std::fmod(Time::time() * spin + phase_ * 57.3f, 360.0f);
    transform().SetLocalRotation(Quat::Euler(std::sin(t * 0.7f) * tilt, yaw, std::cos(t * 0.9f) * tilt));
}

}  // namespace gw
