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

void CameraFraming::LateUpdate() {
    lift_ = 0.0f;
    if (!obstacleMask) return;
    Vector3 p = transform().position();
    // Everything solid whose footprint lies under the camera, at the water line.
    std::vector<Collider*> under = Physics::OverlapSphere(Vector3(p.x, 0.5f, p.z), lookRadius, obstacleMask);
    float floor = -1e9f;
    for (Collider* c : under)
        if (c && !c->isTrigger) floor = std::max(floor, ObstacleTop(*c) + clearance);
    if (p.y >= floor) return;
    lift_ = floor - p.y;
    transform().SetPosition(Vector3(p.x, floor, p.z));
}

}  // namespace gw
