/*
 * Registers with the scene's physics world while enabled and translates between world units and
 * the Box2D body. Velocities go straight to the body and are ignored while there is none. Forces
 * are only summed here and moves only write the Transform, both for the world to pick up in its
 * fixed step.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace gw {

void Rigidbody::OnEnable() { scene().System<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (auto* w = scene().FindSystem<PhysicsWorld>()) w->RemoveBody(*this);
}

void Rigidbody::ApplySettings() {
    if (!body_) return;
    b2BodyType type = isKinematic ? b2_kinematicBody : b2_dynamicBody;
    if (body_->GetType() != type) {
        // Kinematic colliders live outside the tree: rebuild this body's colliders for the new kind.
        std::vector<Collider*> mine;
        // A child may belong to another rigidbody, so only colliders joined to this one are
        // rebuilt.
        for (Collider* c : gameObject().GetComponentsInChildren<Collider>())
            if (c->attachedRigidbody() == this) mine.push_back(c);
        body_->SetType(type);
        for (Collider* c : mine) c->Refresh();
    }
    body_->SetLinearDamping(drag);
    body_->SetAngularDamping(angularDrag);
    body_->SetFixedRotation(freezeRotation);
    // Comes last because Box2D recomputes the mass from the fixtures when the type or the fixed
    // rotation changes.
    scene().System<PhysicsWorld>().UpdateMass(*this);
}

Vector3 Rigidbody::velocity() const {
    if (!body_) return Vector3(0.0f);
    b2Vec2 v = body_->GetLinearVelocity();
    return Vector3(v.x, 0.0f, v.y) * PhysicsUnits::kFromBox2D;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (body_) body_->SetLinearVelocity(PhysicsUnits::kToBox2D * b2Vec2(v.x, v.z));
}

Vector3 Rigidbody::angularVelocity() const {
    if (!body_) return Vector3(0.0f);
    // Box2D's angle runs against the yaw, so the rate changes sign: yaw from 30° to 40° is angle
    // from 60° to 50°.
    return Vector3(0.0f, -body_->GetAngularVelocity(), 0.0f);
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (body_) body_->SetAngularVelocity(-w.y);
}

void Rigidbody::AddForce(const Vector3& force) {
    force_.x += force.x;
    force_.z += force.z;
}

void Rigidbody::AddTorque(float yawTorque) { torque_ += yawTorque; }

void Rigidbody::MovePosition(const Vector3& p) { transform().SetPosition(p); }

void Rigidbody::MoveRotation(const Quaternion& q) { transform().SetRotation(q); }

// Leaves force_ and torque_ alone, so what was already summed still counts.
void Rigidbody::ZeroVelocity() {
    if (!body_) return;
    body_->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    body_->SetAngularVelocity(0.0f);
}

}  // namespace gw
