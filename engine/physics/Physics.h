#pragma once
// Physics: the queries game code asks of the active scene's physics world, and the
// records handed to collision callbacks.
//
//   Physics::Raycast(origin, dir, length, mask, &hit)   nearest collider along a ray
//   Physics::OverlapSphere(centre, radius, mask)         colliders touching a sphere
//   Physics::OverlapSphereNonAlloc(centre, r, out, mask) the same into a reused vector
//   Physics::IgnoreLayerCollision(a, b, ignore)          stop two layers meeting
//
// The world is flat: footprints live in the horizontal plane and every collider has a
// vertical extent; a ray or a sphere touches a collider only where both overlap.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Layers.h"

namespace gw {

class Collider;
class Rigidbody;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;   // may be null when nothing was hit
    Vector3 point{0.0f};            // world point of the hit
    Vector3 normal{0.0f};           // horizontal surface normal (up for a vertical ray)
    float distance = 0.0f;          // along the ray, world units
};

// Handed to OnCollisionEnter of both solid colliders' objects.
struct Collision {
    Collider* collider = nullptr;   // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Rigidbody* rigidbody = nullptr;    // the other body, may be null
    Vector3 point{0.0f};            // a world contact point (height of this object)
    Vector3 relativeVelocity{0.0f}; // other minus own velocity at the contact
};

namespace Physics {
bool Raycast(const Vector3& origin, const Vector3& direction, float length, uint32_t layerMask = Layers::Everything,
             RaycastHit* hit = nullptr);                               // nearest hit, true if any
std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, uint32_t layerMask = Layers::Everything);
int OverlapSphereNonAlloc(const Vector3& centre, float radius, std::vector<Collider*>& out,
                          uint32_t layerMask = Layers::Everything);   // clears out, returns the count
void IgnoreLayerCollision(int a, int b, bool ignore = true);          // for the active scene's world
}  // namespace Physics

}  // namespace gw
