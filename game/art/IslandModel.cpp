#include "game/art/IslandModel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/ArtPalette.h"
#include "game/art/ArtShapes.h"

namespace gw {
namespace {

struct Rng {
    uint32_t s;
    float Next() {   // [0, 1)
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// Rings from the outline towards the centre: share of the outline's distance, height.
struct RingDef {
    float scale, height;
    Color color;
};
const RingDef kRings[] = {
    {1.18f, -1.2f, ArtPalette::SandWet}, {1.0f, 0.35f, ArtPalette::Sand},     {0.86f, 0.7f, ArtPalette::Sand},
    {0.78f, 1.3f, ArtPalette::Grass},    {0.55f, 2.4f, ArtPalette::GrassDark}, {0.3f, 3.0f, ArtPalette::Grass},
};

float GroundHeight(float f) {   // f: share of the outline distance from the centre
    const size_t n = std::size(kRings);
    if (f >= kRings[0].scale) return kRings[0].height;
    for (size_t i = 0; i + 1 < n; ++i)
        if (f >= kRings[i + 1].scale) {
            float t = (f - kRings[i + 1].scale) / (kRings[i].scale - kRings[i + 1].scale);
            return kRings[i + 1].height + (kRings[i].height - kRings[i + 1].height) * t;
        }
    return kRings[n - 1].height + 0.3f;
}

}  // namespace

std::vector<Vector2> IslandArt::RoundOutline(float radius, int points, uint32_t seed) {
    Rng r{seed * 2654435761u + 1u};
    std::vector<Vector2> out;
    points = std::max(3, points);
    for (int i = 0; i < points; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
        float d = radius * r.Range(0.78f, 1.12f);
        out.emplace_back(std::sin(a) * d, std::cos(a) * d);
    }
    return out;
}

namespace {

// The island's triangles added to `mesh`, its counts into `inf`.
void RaiseIsland(Mesh& mesh, const std::vector<Vector2>& outline, uint32_t seed, IslandModelInfo& inf) {
    Mesh* m = &mesh;
    if (outline.size() < 3) return;
    Rng rng{seed * 747796405u + 2891336453u};
    Vector2 c(0.0f);
    for (auto& p : outline) c += p;
    c /= static_cast<float>(outline.size());
    float radius = 0.0f;
    for (auto& p : outline) radius = std::max(radius, glm::length(p - c));
    inf.radius = radius;
    const size_t n = outline.size();
    auto at = [&](size_t i, const RingDef& r, float jitter) {
        Vector2 p = c + (outline[i % n] - c) * r.scale;
        return Vector3(p.x + jitter, r.height, p.y - jitter);
    };
    // Terraces: one band of quads between each pair of rings, then a cap at the top.
    for (size_t k = 0; k + 1 < std::size(kRings); ++k) {
        const RingDef &outer = kRings[k], &inner = kRings[k + 1];
        for (size_t i = 0; i < n; ++i) {
            float shade = 0.92f + 0.08f * static_cast<float>(i % 2);
            m->AddFlatQuad(at(i, outer, 0), at(i + 1, outer, 0), at(i + 1, inner, 0), at(i, inner, 0),
                           ArtPalette::Shade(inner.color, shade));
        }
    }
    const RingDef& top = kRings[std::size(kRings) - 1];
    Vector3 peak(c.x, top.height + 0.3f, c.y);
    for (size_t i = 0; i < n; ++i) m->AddFlatTriangle(at(i, top, 0), at(i + 1, top, 0), peak, ArtPalette::Grass);

    // A point on the island at a share f of the way to the outline, and the ground there.
    auto pointAt = [&](float fMin, float fMax) {
        float u = rng.Next() * static_cast<float>(n);
        size_t i = static_cast<size_t>(u) % n;
        float t = u - std::floor(u);
        Vector2 edge = outline[i] + (outline[(i + 1) % n] - outline[i]) * t;
        float f = rng.Range(fMin, fMax);
        Vector2 p = c + (edge - c) * f;
        return Vector3(p.x, GroundHeight(f), p.y);
    };

    // Hills: a few faceted cones in the middle, the largest with a rocky top.
    struct Hill {
        Vector3 at;
        float r;
    };
    std::vector<Hill> hills;
    int hillCount = 1 + static_cast<int>(radius / 18.0f);
    hillCount = std::min(hillCount, 4);
    for (int h = 0; h < hillCount; ++h) {
        Vector3 p = pointAt(0.0f, 0.4f);
        float r = radius * rng.Range(0.22f, 0.36f);
        float height = r * rng.Range(0.45f, 0.8f);
        p.y -= 0.4f;
        ArtShapes::Cone(*m, p, r, height, 7, h % 2 ? ArtPalette::GrassDark : ArtPalette::Grass, rng.Next());
        if (h == 0) ArtShapes::Cone(*m, p + Vector3(0, height * 0.62f, 0), r * 0.4f, height * 0.45f, 5, ArtPalette::Rock);
        hills.push_back({p, r});
    }
    inf.hills = hillCount;

    auto clearOfHills = [&](const Vector3& p, float margin) {
        for (const auto& h : hills)
            if (Vec::HorizontalSqrDistance(p, h.at) < (h.r + margin) * (h.r + margin)) return false;
        return true;
    };

    // Trees: trunks with two stacked crowns, on the green away from the hills.
    int treeTarget = std::clamp(static_cast<int>(radius * 0.5f), 6, 28);
    int trees = 0;
    for (int tries = 0; tries < treeTarget * 6 && trees < treeTarget; ++tries) {
        Vector3 p = pointAt(0.3f, 0.74f);
        if (!clearOfHills(p, 1.0f)) continue;
        float s = rng.Range(0.8f, 1.4f);
        ArtShapes::Box(*m, p + Vector3(0, 0.6f * s, 0), {0.35f * s, 1.2f * s, 0.35f * s}, ArtPalette::Trunk);
        ArtShapes::Cone(*m, p + Vector3(0, 1.0f * s, 0), 1.3f * s, 2.0f * s, 6, ArtPalette::Leaf, rng.Next());
        ArtShapes::Cone(*m, p + Vector3(0, 2.0f * s, 0), 0.95f * s, 1.6f * s, 6, ArtPalette::LeafLight, rng.Next());
        ++trees;
    }
    inf.trees = trees;

    // Houses by the shore: white walls, red roofs, the ridge along the coast.
    int houseTarget = std::clamp(static_cast<int>(radius / 12.0f), 2, 6);
    int houses = 0;
    for (int tries = 0; tries < houseTarget * 8 && houses < houseTarget; ++tries) {
        Vector3 p = pointAt(0.66f, 0.78f);
        if (!clearOfHills(p, 2.0f)) continue;
        Vector3 out = Vec::Normalized(Vector3(p.x - c.x, 0, p.z - c.y));
        Quaternion q = Quat::LookRotation(out);
        float w = rng.Range(2.2f, 3.2f), d = rng.Range(2.0f, 2.8f), h = rng.Range(1.6f, 2.2f);
        ArtShapes::Box(*m, p + Vector3(0, h * 0.5f - 0.2f, 0), {w, h, d}, ArtPalette::Wall, q);
        ArtShapes::Prism(*m, p + Vector3(0, h + 0.45f - 0.2f, 0), {w * 1.15f, 1.1f, d * 1.1f}, ArtPalette::Roof,
                         q * Quat::Euler(0, 90, 0));
        ArtShapes::Box(*m, p + q * Vector3(0, 0.5f, d * 0.5f + 0.01f), {0.6f, 1.0f, 0.05f}, ArtPalette::WoodDark, q);
        ++houses;
    }
    inf.houses = houses;

    // A wooden jetty from the beach, for the port.
    {
        Vector2 edge = outline[0];
        Vector2 dir = glm::normalize(edge - c);
        Vector3 from(edge.x - dir.x * 2.0f, 0.5f, edge.y - dir.y * 2.0f);
        Vector3 to(edge.x + dir.x * 9.0f, 0.5f, edge.y + dir.y * 9.0f);
        Quaternion q = Quat::LookRotation(Vector3(dir.x, 0, dir.y));
        ArtShapes::Box(*m, (from + to) * 0.5f, {2.2f, 0.25f, glm::length(to - from)}, ArtPalette::WoodLight, q);
        for (int k = 0; k < 4; ++k) {
            Vector3 post = from + (to - from) * (static_cast<float>(k) / 3.0f);
            ArtShapes::Box(*m, post + q * Vector3(1.0f, -0.5f, 0), {0.3f, 1.6f, 0.3f}, ArtPalette::WoodDark);
            ArtShapes::Box(*m, post + q * Vector3(-1.0f, -0.5f, 0), {0.3f, 1.6f, 0.3f}, ArtPalette::WoodDark);
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> IslandArt::MakeIslandMesh(const std::vector<Vector2>& outline, uint32_t seed, IslandModelInfo* info) {
    auto m = Mesh::Create("island");
    IslandModelInfo local;
    RaiseIsland(*m, outline, seed, info ? *info : local);
    return m;
}

float IslandArt::WaterLineScale() {
    // The first ring from the sea whose ground is above the water, and the one below it.
    for (size_t i = 0; i + 1 < std::size(kRings); ++i) {
        const RingDef &wet = kRings[i], &dry = kRings[i + 1];
        if (wet.height < 0.0f && dry.height >= 0.0f)
            return dry.scale + (wet.scale - dry.scale) * (dry.height / (dry.height - wet.height));
    }
    return 1.0f;
}

std::vector<Vector2> IslandArt::ShoreOutline(const std::vector<Vector2>& outline) {
    if (outline.empty()) return {};
    // Grown from the same centre the rings are raised from.
    Vector2 c(0.0f);
    for (auto& p : outline) c += p;
    c /= static_cast<float>(outline.size());
    const float k = WaterLineScale();
    std::vector<Vector2> out;
    out.reserve(outline.size());
    for (auto& p : outline) out.push_back(c + (p - c) * k);
    return out;
}

IslandModelInfo IslandArt::BuildIsland(Transform* parent, const std::vector<Vector2>& outline, uint32_t seed) {
    IslandModelInfo info;
    // The model is raised when first drawn: the sea holds two dozen islands, and building
    // them all was a third of the sea scene's build, which a headless run never draws.
    auto mesh = Mesh::CreateLazy("island", [outline, seed](Mesh& m) {
        IslandModelInfo counts;
        RaiseIsland(m, outline, seed, counts);
    });
    GameObject* go = GameObject::Create("Island", parent);
    go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.material = Material::Create(Color::White(), "island");
        r.isStatic = true;
    });
    info.root = go;
    info.mesh = mesh;
    return info;
}

}  // namespace gw
