#pragma once
// FOWVoronoi: the fog of war. The sea is shared out among the islands: every point belongs
// to the island whose zone centre is nearest, one Voronoi cell per island. A cell is
// explored as soon as the player's ship is nearer to its island than to any other; the
// explored state is the island's stored visited flag ("vi_" + id), which the map markers
// read. The unexplored cells are one flat mesh in world coordinates at height 0, which a
// dedicated camera draws on request into the fog picture that the maps lay over the sea.
//
// Diagram plane: world (x, y, z) is the point (x + 2000, z + 2000); the bounding rectangle
// (0, 0) - (4000, 4000) makes the fog cover world x and z from -2000 to +2000.
//
// Cost: the nearest-island search tests travelSpeed sites per frame, round-robin, and
// every site only after a jump of more than tresholdMovementRadius (a teleport, a
// respawn). The mesh is rebuilt, and the camera draws, only when a cell becomes explored.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/geometry/Voronoi.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class Camera;
class GameObject;
class IslandCapturable;
class Mesh;
class MeshRenderer;

class FOWVoronoi : public Component {
public:
    static constexpr float kOrigin = 2000.0f;        // the diagram's origin lies this far west and south
    static constexpr float kSize = 4000.0f;          // the bounding square's side

    // --- editor fields ---
    Ref<GameObject> player;                          // the player's ship
    Ref<GameObject> worldMap;                        // its active direct children with an island are the sites
    Ref<Camera> renderCamera;                        // draws the fog mesh on request, may be null
    float tresholdMovementRadius = 25.0f;            // a move larger than this in a frame is a jump
    int32_t travelSpeed = 3;                         // sites tested per frame

    // --- state ---
    std::vector<bool> visitedMask;                   // by site index: explored
    std::vector<Ref<IslandCapturable>> islands;      // by site index
    std::vector<Vector2> m_points;                   // by site index, diagram points
    VoronoiDiagram voronoi;
    int32_t index = 0;                               // next site of the round-robin search
    int32_t nearestZone = 0;                         // nearest site found so far
    Vector3 lastCheckedPlayersPosition{0.0f};
    Ref<MeshRenderer> mf;                            // shows the fog mesh; on this object (at the world origin)

    void InitDiagram();                              // sites, mask, diagram, then the mesh
    void UpdateVisitedMask();                        // the per-frame check
    void GenerateMesh();                             // the unexplored cells as one mesh; the camera draws once
    void DbgClearVisitedMask();                      // development: forget all exploration

    static Vector2 GetV2(const Vector3& world) { return {world.x + kOrigin, world.z + kOrigin}; }
    static Vector3 GetV3(const Vector2& p) { return {p.x - kOrigin, 0.0f, p.y - kOrigin}; }
    int exploredCount() const;                       // cells explored

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace gw
