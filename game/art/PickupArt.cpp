/*
 * Builds the loot meshes from code, with colour carried by the geometry instead of textures. Two
 * helpers in the unnamed namespace append boxes and a banded torus to a mesh the caller has
 * already created; the public functions choose sizes and colours and hand back the result. Solid
 * shapes use flat quads, while the light beam adds its own vertices so that its alpha can vary
 * along its height. No state is kept between calls.
 */
#include "game/art/PickupArt.h"

#include <cmath>

namespace gw::PickupArt {
namespace {
// Expects lo below hi on every axis; swapping one pair would turn the faces inside out, since each
// quad's corner order makes its normal point outwards.
void Box(Mesh& m, Vector3 lo, Vector3 hi, Color c) {
    Vector3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                    {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Darkening everything but the top by 15% keeps the edges readable under flat light.
    Color side = Color(c.r * 0.85f, c.g * 0.85f, c.b * 0.85f, c.a);
    m.AddFlatQuad(p[4], p[7], p[6], p[5], c);      // top
    m.AddFlatQuad(p[0], p[1], p[2], p[3], side);   // bottom
    m.AddFlatQuad(p[0], p[4], p[5], p[1], side);   // -z
    m.AddFlatQuad(p[2], p[6], p[7], p[3], side);   // +z
    m.AddFlatQuad(p[1], p[5], p[6], p[2], side);   // +x
    m.AddFlatQuad(p[3], p[7], p[4], p[0], side);   // -x
}

// A ring (torus with few sides) in the xz plane, coloured in alternating bands.
void Ring(Mesh& m, float radius, float tube, int segments, int sides, Color a, Color b, float y) {
    auto at = [&](int s, int k) {
        float u = static_cast<float>(s) / static_cast<float>(segments) * 6.2831853f;
        float v = static_cast<float>(k) / static_cast<float>(sides) * 6.2831853f;
        float r = radius + tube * std::cos(v);
        return Vector3(r * std::cos(u), y + tube * std::sin(v), r * std::sin(u));
    };
    for (int s = 0; s < segments; ++s) {
        // Bands are two segments wide, so segments should be a multiple of 4 for the colours to
        // alternate across the seam: with 16, segments 14 and 15 take b and segment 0 takes a.
        Color c = (s / 2) % 2 == 0 ? a : b;
        for (int k = 0; k < sides; ++k) m.AddFlatQuad(at(s, k), at(s, k + 1), at(s + 1, k + 1), at(s + 1, k), c);
    }
}
}  // namespace

std::shared_ptr<Mesh> Crate() {
    auto m = Mesh::Create("crate");
    Color wood(0.62f, 0.42f, 0.22f), dark(0.42f, 0.27f, 0.13f);
    Box(*m, {-0.8f, -0.3f, -0.8f}, {0.8f, 1.2f, 0.8f}, wood);
    // Slats across the faces.
    Box(*m, {-0.85f, 0.2f, -0.85f}, {0.85f, 0.4f, 0.85f}, dark);
    // Slats stand 0.05 proud of the body, which keeps their faces from coinciding with it and
    // flickering.
    Box(*m, {-0.85f, 0.85f, -0.85f}, {0.85f, 1.05f, 0.85f}, dark);
    return m;
}

std::shared_ptr<Mesh> GoldChest() {
    auto m = Mesh::Create("gold_chest");
    Color wood(0.45f, 0.26f, 0.12f), band(0.30f, 0.28f, 0.26f), gold(1.0f, 0.82f, 0.18f);
    Box(*m, {-0.9f, -0.3f, -0.6f}, {0.9f, 0.7f, 0.6f}, wood);
    Box(*m, {-0.95f, 0.1f, -0.65f}, {0.95f, 0.25f, 0.65f}, band);
    // A heap of coins above the rim.
    for (int i = 0; i < 7; ++i) {
        float x = -0.6f + 0.2f * static_cast<float>(i);
        // Heights stay within 0.78 to 1.02, above the chest's top at 0.7.
        float h = 0.9f + 0.12f * std::sin(static_cast<float>(i) * 1.7f);
        // Each block is 0.24 wide at a spacing of 0.2, so neighbours overlap and leave no gaps.
        Box(*m, {x - 0.12f, 0.7f, -0.4f}, {x + 0.12f, h, 0.4f}, gold);
    }
    return m;
}

std::shared_ptr<Mesh> RepairBuoy() {
    auto m = Mesh::Create("repair_buoy");
    Ring(*m, 0.9f, 0.28f, 16, 6, Color(0.92f, 0.15f, 0.12f), Color(0.97f, 0.97f, 0.95f), 0.2f);
    return m;
}

std::shared_ptr<Mesh> LightPillar() {
    auto m = Mesh::Create("light_pillar");
    const float h = 14.0f, w = 0.5f;
    Color base(1.0f, 0.95f, 0.6f, 0.55f), top(1.0f, 0.95f, 0.6f, 0.0f);
    // Two upright quads cross at right angles, so from any side at least one is not edge-on.
    for (int k = 0; k < 2; ++k) {
        float a = k * 1.5707963f;
        Vector3 d(std::cos(a) * w, 0, std::sin(a) * w);
        uint32_t i0 = m->AddVertex(-d, Vector3(0, 1, 0), base);
        uint32_t i1 = m->AddVertex(d, Vector3(0, 1, 0), base);
        uint32_t i2 = m->AddVertex(d + Vector3(0, h, 0), Vector3(0, 1, 0), top);
        uint32_t i3 = m->AddVertex(-d + Vector3(0, h, 0), Vector3(0, 1, 0), top);
        m->AddTriangle(i0, i1, i2);
        m->AddTriangle(i0, i2, i3);
    }
    return m;
}
}  // namespace gw::PickupArt
