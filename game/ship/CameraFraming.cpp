#include "game/ship/CameraFraming.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ship/CameraFollow3D.h"
#include "game/ship/ShipParams.h"

namespace gw {

void CameraFraming::Awake() {
    if (!follow) follow = GetComponent<CameraFollow3D>();
}

Vector3 CameraFraming::WantedOffset() const {
    CameraFollow3D* f = follow.get();
    GameObject* target = f ? f->target.get() : nullptr;
    ShipParams* params = target ? target->GetComponent<ShipParams>() : nullptr;
    const float level = params ? static_cast<float>(std::clamp(params->ShipIndex(), 0, 15)) : 0.0f;
    return offsetLow + (offsetHigh - offsetLow) * (level / 15.0f);
}

void CameraFraming::Start() {
    pitch_ = Quat::ToEuler(transform().rotation()).x;
    offset_ = WantedOffset();
    if (CameraFollow3D* f = follow.get()) {
        f->offset = offset_;
        f->ResetCamera();   // behind the ship at the right distance from the first frame
    }
    LateUpdate();
}

void CameraFraming::Update() {
    CameraFollow3D* f = follow.get();
    if (!f) return;
    offset_ = Vec::MoveTowards(offset_, WantedOffset(), offsetSpeed * Time::unscaledDeltaTime());
    f->offset = offset_;
}

float CameraFraming::ObstacleTop(const Collider& c) {
    float top = c.MaxY();
    // Islands stand only beach-high for the ships; their hills are drawn far higher.
    for (MeshRenderer* r : c.gameObject().GetComponentsInChildren<MeshRenderer>(false)) {
        if (!r->mesh) continue;
        const Bounds b = r->mesh->bounds();
        const Transform& t = r->transform();
        for (float x : {b.min.x, b.max.x})
            for (float z : {b.min.z, b.max.z}) top = std::max(top, t.TransformPoint(Vector3(x, b.max.y, z)).y);
    }
    return top;
}

float CameraFraming::ClearBoom(const Vector3& ship, const Vector3& camera) const {
    // Walk the sight line from the ship out to the camera; the first obstacle that stands above
    // it (with a little room) is where the camera must come in to.
    const Vector3 eye = ship + Vector3(0.0f, sightHeight, 0.0f);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        const float f = static_cast<float>(i) / kSteps;
        const Vector3 p = eye + (camera - eye) * f;
        for (Collider* c : Physics::OverlapSphere(Vector3(p.x, 0.5f, p.z), lookRadius, sightMask)) {
            if (!c || c->isTrigger || c->MaxY() + 1.0f < p.y) continue;
            return std::max(minBoom, static_cast<float>(i - 1) / kSteps);
        }
    }
    return 1.0f;
}

float CameraFraming::SightFloor(const Vector3& ship, const Vector3& camera) const {
    // The camera height at which the line from it to the ship passes over every obstacle on
    // the way: an obstacle at share f of the way out must be under eye + (camera - eye) * f.
    const Vector3 eye = ship + Vector3(0.0f, sightHeight, 0.0f);
    float floor = -1e9f;
    constexpr int kSteps = 10;
    for (int i = 1; i < kSteps; ++i) {
        const float f = static_cast<float>(i) / kSteps;
        const Vector3 p = eye + (camera - eye) * f;
        for (Collider* c : Physics::OverlapSphere(Vector3(p.x, 0.5f, p.z), lookRadius, sightMask))
            if (c && !c->isTrigger) floor = std::max(floor, eye.y + (c->MaxY() + 1.0f - eye.y) / f);
    }
    return floor;
}

void CameraFraming::LateUpdate() {
    lift_ = 0.0f;
    CameraFollow3D* f = follow.get();
    GameObject* target = f ? f->target.get() : nullptr;
    float floor = -1e9f;
    if (sightMask && target) {
        const Vector3 ship = target->transform().position();
        const Vector3 out = transform().position();
        const float wanted = ClearBoom(ship, out);
        const float dt = Time::unscaledDeltaTime();
        boom_ = wanted < boom_ ? std::max(wanted, boom_ - boomInSpeed * dt) : std::min(wanted, boom_ + boomOutSpeed * dt);
        if (boom_ < 1.0f) transform().SetPosition(ship + (out - ship) * boom_);
        // Even at its nearest a spire right astern may still stand in the way: rise over it,
        // up to one and a half times the offset's height.
        const Vector3 at = transform().position();
        floor = std::min(SightFloor(ship, at), ship.y + 1.5f * std::max(offset_.y, 1.0f));
    }
    Vector3 p = transform().position();
    // Everything solid whose footprint lies under the camera, at the water line.
    if (obstacleMask)
        for (Collider* c : Physics::OverlapSphere(Vector3(p.x, 0.5f, p.z), lookRadius, obstacleMask))
            if (c && !c->isTrigger) floor = std::max(floor, ObstacleTop(*c) + clearance);
    lift_ = std::max(0.0f, floor - p.y);
    // A raised camera looks down the more, so the ship stays where it was on the screen.
    float pitch = pitch_;
    if (lift_ > 0.0f) {
        transform().SetPosition(Vector3(p.x, floor, p.z));
        if (target) {
            const Vector3 eye = target->transform().position() + Vector3(0.0f, sightHeight, 0.0f);
            const float d = glm::length(Vector2(p.x - eye.x, p.z - eye.z));
            if (d > 0.5f)
                pitch += glm::degrees(std::atan2(floor - eye.y, d) - std::atan2(p.y - eye.y, d));
        }
    }
    const Vector3 e = Quat::ToEuler(transform().rotation());
    if (e.x != pitch) transform().SetRotation(Quat::Euler(pitch, e.y, e.z));
}

}  // namespace gw
