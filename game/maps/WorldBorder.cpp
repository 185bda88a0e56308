/*
 * Tests points against an ellipse on the x-z plane and builds the flat ring that shows it. Awake
 * puts the component in a run-state slot, where instance() finds it, and Start hands the mesh to
 * the renderer. The test and the mesh read the same center and size, so the ring's inner edge lies
 * where correction begins.
 */
#include "game/maps/WorldBorder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RunContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace gw {
namespace {
struct BorderSlot {
    Ref<WorldBorder> instance;
};
}  // namespace

void WorldBorder::Awake() { RunState<BorderSlot>().instance = this; }

void WorldBorder::OnDestroy() {
    auto& slot = RunState<BorderSlot>();
    // Another border may have taken the slot since, so it is emptied only while it still points
    // here.
    if (slot.instance.get() == this) slot.instance = nullptr;
}

WorldBorder* WorldBorder::instance() { return RunState<BorderSlot>().instance.get(); }

void WorldBorder::Start() {
    if (auto* mr = GetComponent<MeshRenderer>()) mr->mesh = BuildMesh();
}

bool WorldBorder::CheckCoordinates(const Vector3& position, std::optional<Vector3>& corrected) const {
    corrected.reset();
    // A zero radius would divide by zero; such a border holds everything on its centre line.
    float sx = std::max(std::fabs(size.x), 1e-6f), sy = std::max(std::fabs(size.y), 1e-6f);
    // Dividing by the radii turns the ellipse into a unit circle; the y of these 2D vectors
    // carries world z.
    Vector2 v((position.x - center.x) / sx, (position.z - center.y) / sy);
    float len2 = v.x * v.x + v.y * v.y;
    // A point exactly on the edge counts as inside.
    if (len2 <= 1.0f) return false;
    v /= std::sqrt(len2);
    // With the default border, x = 3675, z = -50 gives v = (2, 0), which is shortened to (1, 0)
    // and corrected to x = 1800, z = -50. The result lies on the line from the centre to the
    // position, which is not in general the nearest point of the ellipse.
    corrected = Vector3(center.x + v.x * sx, 0.0f, center.y + v.y * sy);
    return true;
}

std::shared_ptr<Mesh> WorldBorder::BuildMesh() const {
    auto mesh = Mesh::Create("WorldBorder");
    // Fewer than three segments would enclose no area.
    int n = std::max(segmentsCount, 3);
    mesh->positions.resize(static_cast<size_t>(2 * n));
    mesh->uvs.resize(static_cast<size_t>(2 * n));
    mesh->normals.assign(static_cast<size_t>(2 * n), Vec::Up);
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * 2.0f * Mathf::PI / static_cast<float>(n);
        float c = std::cos(t), s = std::sin(t);
        float u = uvSize * static_cast<float>(i) / static_cast<float>(n);
        // Even indices form the inner edge and odd ones the outer edge; the triangle loop below
        // relies on this pairing.
        mesh->positions[static_cast<size_t>(2 * i)] = Vector3(center.x + c * size.x, 0.0f, center.y + s * size.y);
        mesh->positions[static_cast<size_t>(2 * i + 1)] =
            Vector3(center.x + c * (size.x + width), 0.0f, center.y + s * (size.y + width));
        mesh->uvs[static_cast<size_t>(2 * i)] = Vector2(u, 0.0f);
        mesh->uvs[static_cast<size_t>(2 * i + 1)] = Vector2(u, 1.0f);
    }
    uint32_t m = static_cast<uint32_t>(2 * n);
    mesh->triangles.reserve(static_cast<size_t>(6 * n));
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
        uint32_t a = 2 * i;
        // Two triangles fill each segment, and the modulo joins the last one to the first. With n
        // = 100, m is 200 and the last segment has a = 198, giving 198, 0, 1 and 198, 1, 199.
        mesh->triangles.insert(mesh->triangles.end(),
                               {a % m, (a + 2) % m, (a + 3) % m, a % m, (a + 3) % m, (a + 1) % m});
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace gw
