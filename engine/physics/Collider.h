#pragma once
// Collider: the footprint of an object in the horizontal plane plus its vertical extent.
// A collider joins the Rigidbody on its object or nearest parent; without one it is
// static (it follows its Transform if that moves, but meets only moving bodies).
//
// Solid colliders push dynamic bodies apart and raise OnCollisionEnter; triggers only
// report OnTriggerEnter/Exit. Both go to every enabled component of both objects.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Fixture;
class b2Shape;

namespace gw {

class Rigidbody;
class PhysicsWorld;

// Receives the footprint pieces of a collider in its object's local (x, z) plane.
class FootprintSink {
public:
    virtual ~FootprintSink() = default;
    virtual void Circle(Vector2 centre, float radius) = 0;
    virtual void Box(Vector2 centre, Vector2 halfSize) = 0;              // axis-aligned in local space
    virtual void ConvexPolygon(const Vector2* points, int count) = 0;    // 3..8 points, counter-clockwise or not
};

class Collider : public Component {
public:
    bool isTrigger = false;           // report overlaps only, never push
    Vector3 center{0.0f};             // offset of the shape in the object's local space
    float friction = 0.2f;            // of solid contacts (Box2D mixes two as the root of their product): 0 slides

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();                   // rebuild the footprint after changing its fields

    Rigidbody* attachedRigidbody() const { return rigidbody_.get(); }  // may be null
    float MinY() const;               // world bottom of the vertical extent
    float MaxY() const;               // world top
    bool ContainsPoint(const Vector3& worldPoint) const;             // inside the footprint and the extent

    virtual float HalfHeight() const = 0;                            // half the vertical extent
    virtual void BuildFootprint(FootprintSink& sink) const = 0;      // local pieces, center included

private:
    friend class PhysicsWorld;
    // A cannon ball's collider is read by every step's overlap queries; what they read comes
    // first and together (body, shapes, the still pieces near it and their box), so the
    // thousands of balls of a big battle cost a cache line or two each.
    Ref<Rigidbody> rigidbody_;
    // A collider on a kinematic body stays out of Box2D's tree (a cannon ball would be
    // re-inserted every step); its shapes, in body space, are tested by overlap queries.
    std::vector<b2Shape*> shapes_;       // owned here, freed when the collider leaves the world
    // A kinematic collider's list of the still pieces near it, valid while it stays inside
    // nearBox_ (Box2D units: lower x, y, upper x, y) and no still piece came or went.
    std::vector<b2Fixture*> nearStill_;
    float nearBox_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    uint64_t nearGeneration_ = 0;
    // Order of entry into its world, never reused there: trigger pairs sort by it, so enter
    // and exit callbacks come in the same order in every run of the same seed (addresses
    // would change with whatever the heap held before).
    uint64_t serial_ = 0;
    float extentLo_ = 0.0f, extentHi_ = 0.0f;   // MinY and MaxY as of the step extentStep_
    uint64_t extentStep_ = 0;
    std::vector<b2Fixture*> fixtures_;   // owned by Box2D; cleared when the collider leaves the world
    void* ownBody_ = nullptr;            // the static body of a collider without a Rigidbody
    Vector3 lastPos_{0.0f};              // pose of a static collider at its last sync
    float lastYaw_ = 0.0f;
    int index_ = -1;                     // slot in the world's collider list
    int queryIndex_ = -1;                // slot in the world's list of query-only colliders
    int staticIndex_ = -1;               // slot in the world's list of colliders with their own static body
    bool inWorld_ = false;
    bool movedStatic_ = false;           // a static piece that has moved: tested as a moving one from then on
    uint32_t syncStamp_ = 0;             // a static piece's Transform change stamp at the last look
    bool synced_ = false;
};

}  // namespace gw
