/*
 * Keeps the fog of war in step with the player's position. Start turns the active islands into
 * sites, copies their visited flags into the mask and builds the diagram and the first mesh; each
 * Update then searches for the nearest site and, if it is unexplored, marks it and rebuilds the
 * mesh. `islands`, `visitedMask` and `m_points` share one site index and must change together.
 */
#include "game/maps/FOWVoronoi.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/islands/IslandCapturable.h"

namespace gw {

void FOWVoronoi::Awake() {
    if (!mf) mf = GetComponent<MeshRenderer>();
}

void FOWVoronoi::Start() { InitDiagram(); }

void FOWVoronoi::Update() { UpdateVisitedMask(); }

void FOWVoronoi::InitDiagram() {
    GameObject* pl = player.get();
    const Vector3 playerPos = pl ? pl->transform().position() : Vec::Zero;
    lastCheckedPlayersPosition = playerPos;
    visitedMask.clear();
    islands.clear();
    m_points.clear();
    index = nearestZone = 0;
    std::vector<uint32_t> tags;
    bool haveBest = false;
    float best = 0.0f;
    if (GameObject* root = worldMap.get()) {
        for (Transform* child : root->transform().children()) {
            GameObject& go = child->gameObject();
            if (!go.activeSelf()) continue;
            IslandCapturable* island = go.GetComponent<IslandCapturable>();
            if (!island) continue;
            const auto key = static_cast<int32_t>(m_points.size());
            const Vector3 c = island->GetZoneCenter();
            const float d = Vec::SqrDistance(playerPos, c);
            if (!haveBest || best > d) {
                nearestZone = key;
                best = d;
                haveBest = true;
            }
            tags.push_back(static_cast<uint32_t>(key));
            islands.emplace_back(island);
            visitedMask.push_back(island->IsIslandVisited());
            // Shifts the centre into the diagram's plane: world x -500, z 300 becomes (1500,
            // 2300).
            m_points.emplace_back(c.x + kOrigin, c.z + kOrigin);
        }
    }
    voronoi = VoronoiDiagram(m_points, tags, 0.0f, 0.0f, kSize, kSize);
    GenerateMesh();
}

void FOWVoronoi::UpdateVisitedMask() {
    const auto sites = static_cast<int32_t>(m_points.size());
    GameObject* pl = player.get();
    if (sites == 0 || !pl) return;   // nothing to explore (a sea without islands)
    const Vector3 pos = pl->transform().position();
    int32_t count = travelSpeed;
    // Squares are compared to spare a root: with a radius of 25, a move of 30 gives 900 > 625, and
    // every site is tested in this frame.
    if (Vec::SqrDistance(lastCheckedPlayersPosition, pos) > tresholdMovementRadius * tresholdMovementRadius) count = sites;
    lastCheckedPlayersPosition = pos;
    // The ship may have moved since the last frame, so the holder's distance is measured afresh
    // before other sites compete with it.
    float best = Vec::SqrDistance(pos, GetV3(m_points[static_cast<size_t>(nearestZone)]));
    for (int32_t n = 0; n < count; ++n) {
        const float d = Vec::SqrDistance(pos, GetV3(m_points[static_cast<size_t>(index)]));
        if (d < best) {   // ties keep the current holder
            nearestZone = index;
            best = d;
        }
        // With 10 sites and 3 tests a frame, successive frames test 0-2, 3-5, 6-8, then 9, 0, 1.
        index = (index + 1) % sites;
    }
    const auto k = static_cast<size_t>(nearestZone);
    if (visitedMask[k]) return;
    if (IslandCapturable* island = islands[k].get()) island->SetIslandVisited(true);
    visitedMask[k] = true;
    GenerateMesh();
}

void FOWVoronoi::GenerateMesh() {
    if (!mesh_) mesh_ = Mesh::Create("fog of war");
    Mesh& m = *mesh_;
    m.Clear();
    for (size_t k = 0; k < m_points.size(); ++k) {
        if (visitedMask[k]) continue;
        const std::vector<Vector2>& ring = voronoi.Region(m_points[k]);
        if (ring.size() <= 2) continue;   // an empty cell
        // Triangle indices count from this cell's first vertex: a ring of four starting at b = 10
        // gives (10, 12, 11) and (10, 13, 12).
        const auto b = static_cast<uint32_t>(m.positions.size());
        for (Vector2 p : ring) m.positions.push_back(GetV3(p));
        // The fan reverses the counter-clockwise ring, so seen from above every triangle
        // runs clockwise: the front face.
        for (uint32_t j = 2; j < ring.size(); ++j) m.triangles.insert(m.triangles.end(), {b, b + j, b + j - 1});
    }
    m.MarkChanged();
    if (MeshRenderer* r = mf.get()) r->mesh = mesh_;
    if (Camera* c = renderCamera.get()) c->Render();
}

void FOWVoronoi::DbgClearVisitedMask() {
    // Places the last position ten radii above the player, so with a radius of 25 the apparent
    // move of 250 makes UpdateVisitedMask test every site and mark the nearest island again at
    // once.
    lastCheckedPlayersPosition =
        (player ? player->transform().position() : Vec::Zero) + Vector3(0.0f, tresholdMovementRadius * 10.0f, 0.0f);
    for (size_t k = 0; k < islands.size(); ++k) {
        if (IslandCapturable* island = islands[k].get()) island->SetIslandVisited(false);
        visitedMask[k] = false;
    }
    UpdateVisitedMask();
}

int FOWVoronoi::exploredCount() const {
    int n = 0;
    for (bool v : visitedMask) n += v ? 1 : 0;
    return n;
}

}  // namespace gw
