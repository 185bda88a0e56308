#pragma once
// IslandModel: an island raised from its outline polygon: a sand beach ring, green
// terraces, a few low-poly hills, trees and houses by the shore, all in one static mesh.
// The same outline and seed always give the same island.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace gw {

struct IslandModelInfo {
    Ref<GameObject> root;         // "Island" with one static renderer
    std::shared_ptr<Mesh> mesh;
    int hills = 0, trees = 0, houses = 0;   // counted by MakeIslandMesh (BuildIsland's model is made on first draw)
    float radius = 0.0f;          // farthest outline point from the centre (MakeIslandMesh)
};

namespace IslandArt {
std::vector<Vector2> RoundOutline(float radius, int points, uint32_t seed);   // a wobbly circle (x, z), for tests and the demo
std::shared_ptr<Mesh> MakeIslandMesh(const std::vector<Vector2>& outline, uint32_t seed, IslandModelInfo* info = nullptr);
IslandModelInfo BuildIsland(Transform* parent, const std::vector<Vector2>& outline, uint32_t seed);  // the object with its mesh
float WaterLineScale();                                                        // where the beach meets the sea, times the outline
std::vector<Vector2> ShoreOutline(const std::vector<Vector2>& outline);        // the outline grown to the water line
}  // namespace IslandArt

}  // namespace gw
