/*
 * Turns an arrow toward the traced point and ends the trace on arrival. Ending it goes through
 * WorldMap's shared event, which comes back to OnTraceChanged here, and that clears target and
 * hides the arrow.
 */
#include "game/maps/PathMarkerRotation.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/maps/WorldMap.h"

namespace gw {

void PathMarkerRotation::OnEnable() {
    token_ = WorldMap::onTraceChanged().Subscribe([this](const std::optional<Vector3>& p) { OnTraceChanged(p); });
}

void PathMarkerRotation::OnDisable() {
    WorldMap::onTraceChanged().Unsubscribe(token_);
    token_ = 0;
}

void PathMarkerRotation::OnTraceChanged(const std::optional<Vector3>& position) {
    target = position;
    if (GameObject* a = arrowObject.get()) a->SetActive(position.has_value());
}

void PathMarkerRotation::LateUpdate() {
    if (!target) return;
    const Vector3 d = *target - transform().position();
    // With multiplier 1 and offset 0, a target at d = (0, 0, 10) gives 90 degrees, and one at (10,
    // 0, 0) gives 0.
    const float angle = angleOffset + angleMultiplier * std::atan2(d.z, d.x) * Mathf::Rad2Deg;
    transform().SetRotation(Quat::Euler(0.0f, angle, 0.0f));
    // Squares are compared, 10000 for the default distance of 100, and a difference in height
    // counts too.
    if (glm::dot(d, d) < clearMarkerMinDistance * clearMarkerMinDistance) WorldMap::OnTraceChanged(std::nullopt);
}

}  // namespace gw
