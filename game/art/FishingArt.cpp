/*
 * Builds the meshes of the fishing grounds: a dashed ring, shoal shadows, a single fish, a gull
 * with separate wings and the ship's nets. The ring, shoal, fish and gull are made at once when
 * called, while NetMesh only stores its arguments and lets KnotNet fill the mesh on first use.
 * Sizes scale with the radius, length or span passed in. Flat headings are measured from +z
 * towards +x, which is why sine goes to x and cosine to z.
 */
#include "game/art/FishingArt.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/art/ArtPalette.h"
#include "game/art/ArtShapes.h"

namespace gw::FishingArt {

std::shared_ptr<Mesh> RingMesh(float radius, float width, int segments) {
    auto m = Mesh::Create("fishing ring");
    const Color c = Color::White();
    for (int i = 0; i < segments; ++i) {
        // Dashes: every other piece, so the ring reads as a marked ground and not a wall.
        if (i % 2) continue;
        const float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
        const float ri = radius - width * 0.5f, ro = radius + width * 0.5f;
        m->AddFlatQuad(d0 * ri, d1 * ri, d1 * ro, d0 * ro, c);
    }
    return m;
}

std::shared_ptr<Mesh> ShoalMesh(float radius, uint32_t seed) {
    auto m = Mesh::Create("shoal");
    // The added 1 gives seed 0 a non-zero state; a xorshift generator at 0 would return 0 for
    // ever.
    uint32_t x = seed * 2654435761u + 1u;
    auto rnd = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return static_cast<float>(x & 0xFFFF) / 65535.0f;
    };
    // Dark fish-shaped shadows swimming in loose schools just under the surface.
    for (int school = 0; school < 4; ++school) {
        // School centres lie 0.15 to 0.70 of the radius out. Adding the scatter of up to 0.15 on
        // each axis and the longest fish, everything still stays just inside the radius.
        const float a = rnd() * 2.0f * Mathf::PI, d = (0.15f + 0.55f * rnd()) * radius;
        const Vector3 c(std::sin(a) * d, 0, std::cos(a) * d);
        const float heading = rnd() * 2.0f * Mathf::PI;
        for (int k = 0; k < 9; ++k) {
            const Vector3 p = c + Vector3((rnd() - 0.5f) * radius * 0.3f, 0, (rnd() - 0.5f) * radius * 0.3f);
            // Fish in a school turn at most 0.25 radians from the shared heading, so they swim
            // roughly together.
            const float h = heading + (rnd() - 0.5f) * 0.5f, L = radius * (0.04f + 0.03f * rnd());
            // f points along the fish, and r is f turned a quarter in the water plane, giving its
            // width.
            const Vector3 f(std::sin(h), 0, std::cos(h)), r(f.z, 0, -f.x);
            m->AddFlatTriangle(p + f * L, p + r * (L * 0.35f), p - r * (L * 0.35f), Color::White());
            m->AddFlatTriangle(p + r * (L * 0.35f), p - f * L * 0.8f, p - r * (L * 0.35f), Color::White());
            // The tail starts at -0.7 L, ahead of the body's end at -0.8 L, so the two overlap
            // without a gap.
            m->AddFlatTriangle(p - f * L * 0.7f, p - f * L * 1.2f + r * (L * 0.3f), p - f * L * 1.2f - r * (L * 0.3f),
                               Color::White());
        }
    }
    return m;
}

// The body is a stretched diamond of eight triangles, with a dark upper half and a pale lower one.
// From the nose at +L/2 to the tail fin at -L/2 it measures exactly L, and the fin is a flat
// upright triangle.
std::shared_ptr<Mesh> FishMesh(float L) {
    auto m = Mesh::Create("fish");
    const Color back(0.35f, 0.45f, 0.55f), belly(0.85f, 0.88f, 0.9f);
    const Vector3 nose(0, 0, L * 0.5f), tailJoin(0, 0, -L * 0.3f);
    const Vector3 top(0, L * 0.16f, 0), bottom(0, -L * 0.14f, 0), left(-L * 0.08f, 0, 0), right(L * 0.08f, 0, 0);
    for (const Vector3& side : {left, right}) {
        m->AddFlatTriangle(nose, top, side, back);
        m->AddFlatTriangle(nose, side, bottom, belly);
        m->AddFlatTriangle(tailJoin, side, top, back);
        m->AddFlatTriangle(tailJoin, bottom, side, belly);
    }
    m->AddFlatTriangle(tailJoin, Vector3(0, L * 0.18f, -L * 0.5f), Vector3(0, -L * 0.18f, -L * 0.5f), back);
    return m;
}

// Both wingL and wingR are written to, so each must point to a valid pointer. The wings start at
// the body's centre and reach span / 2 to either side, so turning a wing object about its z axis
// beats it. Body and wings share one material, so a change to it shows on the whole gull.
GameObject* BuildGull(Transform* parent, float span, GameObject** wingL, GameObject** wingR) {
    GameObject* gull = GameObject::Create("Gull", parent);
    auto body = Mesh::Create("gull body");
    ArtShapes::Ball(*body, {0, 0, 0}, span * 0.09f, Color::White(), 3, 6);
    ArtShapes::Ball(*body, {0, span * 0.03f, span * 0.1f}, span * 0.055f, Color::White(), 2, 6);
    ArtShapes::Cone(*body, {0, span * 0.03f, span * 0.15f}, span * 0.015f, span * 0.001f, 4, ArtPalette::Gold);
    ArtShapes::Box(*body, {0, 0, -span * 0.12f}, {span * 0.08f, span * 0.01f, span * 0.08f}, Color(0.85f, 0.86f, 0.88f));
    auto mat = Material::Create(Color::White(), "gull");
    gull->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = body;
        r.material = mat;
    });
    for (float side : {-1.0f, 1.0f}) {
        auto wing = Mesh::Create("gull wing");
        const float half = span * 0.5f;
        const Vector3 root(0, 0, 0), tip(side * half, 0, -span * 0.06f), front(side * half * 0.45f, 0, span * 0.08f),
            back(side * half * 0.45f, 0, -span * 0.08f);
        wing->AddFlatTriangle(root, front, back, Color(0.95f, 0.95f, 0.96f));
        wing->AddFlatTriangle(front, tip, back, Color(0.32f, 0.33f, 0.36f));   // dark wing tips
        GameObject* w = GameObject::Create(side < 0 ? "WingL" : "WingR", &gull->transform());
        w->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
            r.mesh = wing;
            r.material = mat;
        });
        *(side < 0 ? wingL : wingR) = w;
    }
    return gull;
}

namespace {
void KnotNet(Mesh& mesh, float length, float depth, bool astern, const Color& twine, const Color& floats) {
    Mesh* m = &mesh;
    // Built along z, then turned for a net astern. The net hangs from a boom at deck height
    // and billows outward (+x) as it goes down into the water.
    const int cols = static_cast<int>(length / 1.1f) + 1, rows = 4;
    auto at = [&](float u, float v) {   // u along the boom 0..1, v down 0..1
        const float z = (u - 0.5f) * length;
        // The top edge hangs at x = 0.6 and y = 1.3. The bottom reaches y = -depth, with x = 2.2
        // at the ends and 2.7 in the middle, where the sine adds its full 0.5.
        const float out = 0.6f + 1.6f * v + 0.5f * std::sin(u * Mathf::PI) * v;
        return Vector3(out, 1.3f - (depth + 1.3f) * v, z);
    };
    for (int c = 0; c <= cols; ++c) {
        const float u = static_cast<float>(c) / cols;
        for (int r = 0; r < rows; ++r)
            ArtShapes::Spar(*m, at(u, static_cast<float>(r) / rows), at(u, static_cast<float>(r + 1) / rows), 0.045f, 3, twine);
    }
    for (int r = 0; r <= rows; ++r) {
        const float v = static_cast<float>(r) / rows;
        for (int c = 0; c < cols; ++c)
            ArtShapes::Spar(*m, at(static_cast<float>(c) / cols, v), at(static_cast<float>(c + 1) / cols, v), 0.045f, 3, twine);
    }
    // Moving by -0.6 brings the boom back to x = 0, and it overhangs the net by 0.3 at both ends.
    ArtShapes::Spar(*m, at(0, 0) + Vector3(-0.6f, 0.1f, -0.3f), at(1, 0) + Vector3(-0.6f, 0.1f, 0.3f), 0.12f, 5,
                    ArtPalette::WoodDark);   // the boom
    for (int c = 0; c <= cols; c += 2) ArtShapes::Ball(*m, at(static_cast<float>(c) / cols, 0.55f) + Vector3(0.3f, 0, 0), 0.22f, floats, 2, 5);
    if (astern) {
        // A quarter turn about y lays the boom across the ship, along x. The turned copy is built
        // in a second mesh and then put back, because the caller's mesh has to be filled in place
        // and can't be read while it is cleared.
        Matrix4 turn = glm::mat4_cast(Quat::Euler(0, 90.0f, 0));
        Mesh turned;
        turned.Append(*m, turn);
        m->Clear();
        m->Append(turned, Matrix4(1.0f));
    }
}
}  // namespace

std::shared_ptr<Mesh> NetMesh(float length, float depth, bool astern, const Color& twine, const Color& floats) {
    // Made when first drawn: the ship carries a dozen nets, hidden until it fishes.
    return Mesh::CreateLazy("net", [=](Mesh& mesh) { KnotNet(mesh, length, depth, astern, twine, floats); });
}

}  // namespace gw::FishingArt
