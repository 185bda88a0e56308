#pragma once
// Rigidbody: a moving body of the physics world. Dynamic bodies are moved by forces and
// pushed by solid colliders; kinematic ones follow their Transform (or velocity) and only
// report triggers. Heights stay in the Transform; the body lives in the horizontal plane
// and turns only about the vertical axis.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace gw {

class PhysicsWorld;

class Rigidbody : public Component {
public:
    // --- authored fields (read when the body is made; call ApplySettings after changes) ---
    float mass = 1.0f;                 // kg
    float drag = 0.0f;                 // linear damping, 1/s
    float angularDrag = 0.05f;         // angular damping, 1/s
    bool isKinematic = false;
    bool freezeRotation = false;       // never turned by contacts

    void OnEnable() override;
    void OnDisable() override;
    void ApplySettings();              // push mass, drag and flags to the body

    Vector3 velocity() const;                      // world units per second (y is 0)
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;               // radians per second about y (yaw rate)
    void SetAngularVelocity(const Vector3& w);
    void AddForce(const Vector3& force);           // newtons, summed until the next fixed step
    void AddTorque(float yawTorque);               // about y, summed until the next fixed step
    void MovePosition(const Vector3& p);           // put the body (and Transform) there
    void MoveRotation(const Quaternion& q);        // turn the body (and Transform)
    void ZeroVelocity();                           // stop moving and turning
    Vector3 accumulatedForce() const { return force_; }

private:
    friend class PhysicsWorld;
    friend class Collider;
    b2Body* body_ = nullptr;           // may be null while the component is disabled
    Vector3 force_{0.0f};
    float torque_ = 0.0f;
    Vector3 lastPos_{0.0f};            // pose written at the last sync, to notice outside moves
    float lastYaw_ = 0.0f;
    int index_ = -1;
    uint32_t syncStamp_ = 0;           // the Transform's change stamp at the last look
    bool synced_ = false;
    std::vector<Collider*> attached_;  // colliders joined to this body, so removing it walks only them
};

}  // namespace gw
