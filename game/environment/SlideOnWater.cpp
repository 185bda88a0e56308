/*
 * Each LateUpdate advances the object's wave clock, samples three points, builds a rotation from
 * their slope and blends the transform towards it. The wave exists only as a formula over the
 * clock and the distance from the object, so no water surface is read.
 */
#include "game/environment/SlideOnWater.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

void SlideOnWater::Start() {
    time = Random::Range(0.0f, 10.0f);
    if (time >= 10.0f) time = 0.0f;   // [0, 10)
    float f = Random::Range(1.0f, 1.05f);
    // Up to 5 percent faster; a draw at the very top counts as 1.
    timeScale *= f >= 1.05f ? 1.0f : f;
}

float SlideOnWater::GetWaterLevel(float x, float z) const {
    Vector3 p = transform().position();
    // Measured from the object itself, so its own travel does not shift the wave beneath it.
    float k = (time * 1.9f + (x - p.x) / scale + (z - p.z) / scale) * 1.1f;
    return (std::sin(k) * 0.6f + std::cos(k) * 0.6f) * transform().lossyScale().y;
}

void SlideOnWater::SamplePoints(Vector3& bow, Vector3& sternRight, Vector3& sternLeft) const {
    Vector3 p = transform().position();
    Vector3 fw = transform().forward();
    Vector3 f(fw.x, 0.0f, fw.z);
    float len = glm::length(f);
    // An object pointing straight up or down has no level heading; the world's forward stands in.
    f = len > 1e-5f ? f / len : Vec::Forward;
    Vector3 r(f.z, 0.0f, -f.x);
    const float L = ship_length, W = ship_width, S = water_scale;
    bow = p + f * L;
    sternRight = p - f * L + r * W;
    sternLeft = p - f * L - r * W;
    // The wave height replaces y and is not added to the object's height; TargetRotation uses
    // differences between points, so a shared offset would cancel out.
    for (Vector3* v : {&bow, &sternRight, &sternLeft}) v->y = GetWaterLevel(v->x, v->z) * S;
}

Quaternion SlideOnWater::TargetRotation() const {
    Vector3 b, rr, q;
    SamplePoints(b, rr, q);
    Vector3 forward = Vec::Normalized(b - (rr + q) * 0.5f);
    // The engine is left-handed: forward x (right side to left side) points up.
    Vector3 up = Vec::Normalized(glm::cross(forward, (rr - q) * 0.5f));
    return Quat::LookRotation(forward, up);
}

void SlideOnWater::LateUpdate() {
    time += (useUnscalledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale;
    Quaternion target = TargetRotation();
    Quaternion current = transform().rotation();
    // A quaternion and its negative are the same rotation, but blending towards the far one would
    // swing the long way.
    if (glm::dot(current, target) < 0.0f) target = -target;   // the shorter way round
    // The blend works per component and shortens the quaternion, hence the normalising.
    transform().SetRotation(glm::normalize(glm::lerp(current, target, Mathf::Clamp01(lerp_value))));
}

void SlideOnWater::ResetRotation(float angle) { transform().SetLocalRotation(Quat::Euler(0.0f, angle, 0.0f)); }

void SlideOnWater::ResetPosition() { StartRoutine(GlideHome()); }

Routine SlideOnWater::GlideHome() {
    Vector3 from = transform().localPosition();
    float t = 0.0f;
    while (t < 1.0f) {
        // Capped at 1, so the last step lands exactly on zero.
        t = std::min(1.0f, t + Time::unscaledDeltaTime() / 2.0f);
        transform().SetLocalPosition(Vec::Lerp(from, Vector3(0.0f), t));
        co_await Wait::Frame();
    }
}

}  // namespace gw
