#pragma once
// PhysicsWorld: the scene's Box2D world in the horizontal plane.
//
// Box2D's (x, y) is the world's (x, z) at a tenth of the size (PhysicsUnits.h); a yaw θ is
// Box2D's angle 90° − θ, so a body's local +x is the object's forward. Heights stay in the Transform; colliders carry a
// vertical extent, and a pair touches only while footprints and extents both overlap.
//
// Each fixed step: Transform -> body for moved or kinematic bodies, forces applied,
// Box2D steps, body -> Transform for dynamic bodies, then the touching trigger pairs
// are compared with the previous step's and enter/exit callbacks go out.
//
// Box2D makes contacts only when a dynamic body takes part. Kinematic bodies (cannon
// balls) are tested against static and kinematic colliders by a broad-phase query after
// the step, so a ball still meets a tower or an island zone.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

class b2World;
class b2Body;
class b2Fixture;

namespace gw {

class Collider;
class Rigidbody;

class PhysicsWorld : public SceneSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld* Active();                      // the active scene's world, made on first use

    void PhysicsStep(float dt) override;
    void DispatchContacts() override;

    // --- queries ---
    bool Raycast(const Vector3& origin, const Vector3& direction, float length, uint32_t layerMask, RaycastHit* hit);
    int OverlapSphere(const Vector3& centre, float radius, uint32_t layerMask, std::vector<Collider*>& out);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const { return (layerMatrix_[a & 31] >> (b & 31)) & 1u; }

    // --- bookkeeping, used by Rigidbody and Collider ---
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void UpdateMass(Rigidbody& rb);
    size_t touchingPairCount() const;   // trigger pairs of the last step, less those of removed colliders
    b2World* box2d() const { return world_.get(); }                 // the raw world, for benchmark anchors

    struct Impl;   // Box2D listeners and scratch space

private:
    void SyncToBodies();
    void SyncFromBodies();
    void CollectTriggerPairs();
    void AttachFixtures(Collider& c, b2Body* body, const Vector3& bodyPos, float bodyYaw);

    // A touching pair, the collider of the lower serial first; ordered by serials.
    struct Pair {
        Collider* a;
        Collider* b;
        uint64_t ka, kb;   // serials of a and b
        bool operator<(const Pair& o) const { return ka < o.ka || (ka == o.ka && kb < o.kb); }
        bool operator==(const Pair& o) const { return ka == o.ka && kb == o.kb; }
    };
    struct PendingPair {
        Ref<Collider> a, b;
    };
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Impl> impl_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> queryColliders_;   // colliders of kinematic bodies, kept out of the tree
    // Colliders with a static body of their own (zones, islands, pickups): the only ones a step
    // must look at for moves from outside, a few among thousands of cannon balls and ships.
    std::vector<Collider*> staticColliders_;
    bool Gone(const Pair& p) const;            // a side of p was removed since the last step (gone_ sorted)
    std::vector<Pair> current_, previous_;
    std::vector<uint64_t> gone_;               // serials of colliders removed since the last step
    std::vector<PendingPair> entered_, exited_;
    std::vector<Pair> scratchPairs_;
    uint32_t layerMatrix_[32];
    uint64_t nextSerial_ = 0;                  // last serial given to a collider
    uint64_t stillGeneration_ = 1;             // grows when a still (static) piece comes, goes or first moves
    uint64_t pairStep_ = 0;                    // counts the steps' pair collections (extent cache)
    friend struct Impl;
};

}  // namespace gw
