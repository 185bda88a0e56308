/*
 * Fits the ship's box collider to the hull on show. It subscribes to the ship's onShipChanged
 * while enabled, and each event leads to Fit, which finds the "Hull" mesh in the model, brings its
 * bounds into the ship's frame and writes beam, length and fore-and-aft centre to the box.
 */
#include "game/ship/ShipHullCollider.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ship/Ship.h"

namespace gw {

void ShipHullCollider::Awake() {
    ship_ = GetComponent<Ship>();
    if (!box) box = GetComponent<BoxCollider>();
}

void ShipHullCollider::OnEnable() {
    if (Ship* s = ship_.get()) token_ = s->onShipChanged.Subscribe([this](Ship*, const ShipInfo*) { Fit(); });
    // Catches a model built before this component was enabled, whose event was missed. With no
    // model yet, Fit leaves the box alone and the event does the work later.
    Fit();
}

void ShipHullCollider::OnDisable() {
    if (Ship* s = ship_.get()) s->onShipChanged.Unsubscribe(token_);
    token_ = 0;
}

namespace {
// The model's "Hull" renderer, wherever it sits below the model's root.
MeshRenderer* FindHull(Transform& t) {
    // An object named "Hull" without a MeshRenderer does not end the search; it goes on depth
    // first through the children.
    if (t.gameObject().name == "Hull")
        if (auto* r = t.gameObject().GetComponent<MeshRenderer>()) return r;
    for (Transform* c : t.children())
        if (MeshRenderer* r = FindHull(*c)) return r;
    return nullptr;
}
}  // namespace

void ShipHullCollider::Fit() {
    Ship* s = ship_.get();
    BoxCollider* b = box.get();
    GameObject* model = s ? s->ship() : nullptr;
    if (!b || !model) return;
    MeshRenderer* r = FindHull(model->transform());
    if (!r || !r->mesh) return;
    // In the ship's own frame: the model may sit below the root, but not turned.
    Bounds bounds = r->mesh->bounds();
    // Only the hull's position is carried over: the mesh bounds are shifted by it, neither turned
    // nor scaled.
    const Vector3 offset = transform().InverseTransformPoint(r->transform().position());
    bounds.min += offset;
    bounds.max += offset;
    const Vector3 size = bounds.size();
    // With the default fields a beam of 3 gives 3.6, while 1.5 gives 1.8 and is raised to minBeam,
    // 2.
    b->size.x = std::max(minBeam, size.x * beamMargin);
    b->size.z = std::max(minLength, size.z);
    b->center.x = 0.0f;
    b->center.z = bounds.center().z;
    b->Refresh();
}

}  // namespace gw
