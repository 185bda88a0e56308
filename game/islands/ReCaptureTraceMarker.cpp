/*
 * Each late update turns this object about the vertical axis towards the target and switches the
 * arrow by distance; without a target both stay as they are.
 */
#include "game/islands/ReCaptureTraceMarker.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace gw {

void ReCaptureTraceMarker::SetTarget(Transform* t) {
    target = t ? &t->gameObject() : nullptr;
    isMarkerVisible = true;
    if (GameObject* a = arrowObject.get()) a->SetActive(true);
}

void ReCaptureTraceMarker::LateUpdate() {
    GameObject* t = target.get();
    if (!t) return;
    const Vector3 d = t->transform().position() - transform().position();
    // With multiplier -1 and offset 90, a target along +z (atan2 gives 90) yields yaw 0, and one
    // along +x yields 90.
    const float yaw = angleOffset + angleMultiplier * std::atan2(d.z, d.x) * 57.29578f;
    transform().SetRotation(Quat::Euler(0.0f, yaw, 0.0f));
    const float clear = clearMarkerMinDistance;
    const bool visible = !(glm::dot(d, d) < clear * clear);
    if (visible != isMarkerVisible) {
        isMarkerVisible = visible;
        if (GameObject* a = arrowObject.get()) a->SetActive(visible);
    }
}

}  // namespace gw
