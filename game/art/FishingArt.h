#pragma once
// FishingArt: what shows a fishing ground from the ship's camera (a ring on the water,
// dark shoals under the surface, fish that leap, gulls circling above) and the nets that
// hang from the ship while it fishes.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class GameObject;
class Mesh;
class Transform;

namespace FishingArt {
std::shared_ptr<Mesh> RingMesh(float radius, float width, int segments);   // flat, on the water
std::shared_ptr<Mesh> ShoalMesh(float radius, uint32_t seed);              // dark patches of fish under the surface
std::shared_ptr<Mesh> FishMesh(float length);                              // a silver fish along +z
GameObject* BuildGull(Transform* parent, float span, GameObject** wingL, GameObject** wingR);   // wings hinge at the body
// One side's net: hanging from a boom along z (sides) or x (astern), outward of its holder.
std::shared_ptr<Mesh> NetMesh(float length, float depth, bool astern, const Color& twine, const Color& floats);
}  // namespace FishingArt

}  // namespace gw
