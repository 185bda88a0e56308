/*
 * Ties a collider's enabled state to its membership in the scene's PhysicsWorld and answers height
 * and point queries. The world fills fixtures_ or shapes_ when the collider is added, and
 * ContainsPoint reads both.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace gw {

void Collider::OnEnable() { scene().System<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
    if (auto* w = scene().FindSystem<PhysicsWorld>()) w->RemoveCollider(*this);
}

// Re-entry gives a new serial and drops current trigger pairs, so a trigger still overlapping
// reports enter again without an exit.
void Collider::Refresh() {
    if (!inWorld_) return;
    PhysicsWorld& w = scene().System<PhysicsWorld>();
    w.RemoveCollider(*this);
    w.AddCollider(*this);
}

float Collider::MinY() const {
    const Transform& t = transform();
    // The absolute scale keeps the bottom below the top when an object is mirrored.
    return t.TransformPoint(center).y - HalfHeight() * std::fabs(t.lossyScale().y);
}

float Collider::MaxY() const {
    const Transform& t = transform();
    return t.TransformPoint(center).y + HalfHeight() * std::fabs(t.lossyScale().y);
}

bool Collider::ContainsPoint(const Vector3& p) const {
    if (p.y < MinY() || p.y > MaxY()) return false;
    const b2Vec2 at(p.x * PhysicsUnits::kToBox2D, p.z * PhysicsUnits::kToBox2D);
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(at)) return true;
    // Shapes on a kinematic body have no fixtures and are stored in body space, so the body's
    // transform places them.
    if (Rigidbody* rb = rigidbody_.get(); rb && !shapes_.empty()) {
        const b2Body* body = rb->body_;
        if (!body) return false;
        for (b2Shape* shape : shapes_)
            if (shape->TestPoint(body->GetTransform(), at)) return true;
    }
    return false;
}

}  // namespace gw
