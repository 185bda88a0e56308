/*
 * Builds sea scenery in code: foam textures and coast bands, a lighthouse, a buoy, a gull with its
 * animation, the wake preset and a caustics picture. Shapes are gathered into a Mesh with colours
 * on the vertices, then Render hangs that mesh on an object with a white or near-white material,
 * so the vertex colours show. Parts that must move on their own, the light beam and the gull's
 * wings, are child objects handed back in small structs. GullController finds the wings by object
 * name, so those names must match the ones BuildGull gives.
 */
#include "game/art/EnvironmentArt.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/art/ArtPalette.h"
#include "game/art/ArtShapes.h"

namespace gw {
namespace {

// Mixes a lattice point and a seed into a repeatable value from 0 up to but not including 1: the
// low 24 bits are divided by 2^24. Unsigned arithmetic makes the overflow in the multiplications
// well defined, and negative coordinates convert cleanly too.
float Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.0f;
}

// Smooth noise that repeats every `px` pixels along x (the atlas row wraps round).
float WrapNoise(float x, float y, int px, uint32_t seed) {
    // px counts lattice columns, in the same scaled units as x. With px = 40, the cell at x0 = 39
    // blends towards column 40, which the lookup folds back to column 0, so both ends of the row
    // meet. Only x wraps; y runs on freely.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // The smoothstep curve flattens the blend at each lattice point, so no creases show along the
    // cell edges.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    // The second modulo brings negative columns into range, since % keeps the sign in C++: -1 with
    // px = 40 gives 39.
    auto at = [&](int i, int j) { return Hash(((i % px) + px) % px, j, seed); };
    float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

// Names the material after its object and returns the renderer, so a caller can go on to adjust
// the material, as the lighthouse beam does.
MeshRenderer* Render(GameObject* go, std::shared_ptr<Mesh> mesh, Color c, bool unlit = false) {
    return go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.material = Material::Create(c, go->name);
        r.material->unlit = unlit;
    });
}

}  // namespace

// The atlas is 320 x 192 pixels. Each row gets its own seeds and a shift in y, so the bands differ
// from one another; 60% of the noise is coarse and 40% fine.
std::shared_ptr<Texture> EnvironmentArt::MakeFoamAtlas() {
    const int cellW = 32, cellH = 16;
    const int w = cellW * kFoamColumns, h = cellH * kFoamRows;
    // Painted when the foam is first drawn.
    auto atlas = Texture::CreateLazy(w, h, "foam atlas", [w](Texture& t) {
        for (int row = 0; row < kFoamRows; ++row)
            for (int y = 0; y < cellH; ++y)
                for (int x = 0; x < w; ++x) {
                    float v = (static_cast<float>(y) + 0.5f) / cellH;   // 0 at the sand, 1 out at sea
                    // Blobs of foam that thin out to sea; the band wraps round the row's width.
                    float n = 0.6f * WrapNoise(x / 8.0f, y / 4.0f + row * 7.0f, w / 8, 11u + static_cast<uint32_t>(row)) +
                              0.4f * WrapNoise(x / 3.0f, y / 2.0f + row * 5.0f, w / 3 + (w % 3 ? 1 : 0), 37u + static_cast<uint32_t>(row));
                    float edge = 1.0f - v;                                   // thickest at the shore
                    // The shore lowers the bar that noise must pass. With n = 0.5, the first pixel
                    // line (edge 0.97) gives (0.5 - 0.55 + 0.48) x 3, clamped to solid foam, while
                    // the last (edge 0.03) falls below 0 and stays clear.
                    float lace = Mathf::Clamp01((n - 0.55f + 0.5f * edge) * 3.0f);
                    float a = Mathf::Clamp01(edge * 1.4f) * lace;
                    t.SetPixel(x, row * cellH + y, 250, 252, 255, static_cast<uint8_t>(std::lround(255.0f * a)));
                }
    });
    // Repeat is needed because u along a coast ring grows far past 1.
    atlas->wrap = Texture::Wrap::Repeat;
    return atlas;
}

// Outline points must lie around the origin, because outward is taken as the direction from the
// origin through each point. Fewer than 3 points give an empty mesh. An outline of 8 points
// becomes 32 curve points, 66 vertices and 64 triangles.
std::shared_ptr<Mesh> EnvironmentArt::MakeCoastRing(const std::vector<Vector2>& outline, float width, float cell) {
    auto m = Mesh::Create("coast foam");
    const size_t n = outline.size();
    if (n < 3) return m;
    // Smooth the outline a little so the band does not kink at every point, and walk it.
    std::vector<Vector2> pts;
    const int sub = 4;
    for (size_t i = 0; i < n; ++i) {
        // A closed Catmull-Rom curve: the indices wrap round, and at t = 0 the result is exactly
        // p1, so the coast still passes through each outline point.
        Vector2 p0 = outline[(i + n - 1) % n], p1 = outline[i], p2 = outline[(i + 1) % n], p3 = outline[(i + 2) % n];
        for (int s = 0; s < sub; ++s) {
            float t = static_cast<float>(s) / sub, t2 = t * t, t3 = t2 * t;
            pts.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                  (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
        }
    }
    const size_t k = pts.size();
    float along = 0.0f;
    // Runs one step past the end, so the first position is added again with the full shore length
    // in u. Sharing the first pair of vertices instead would squeeze the whole texture backwards
    // into the last piece.
    for (size_t i = 0; i <= k; ++i) {
        Vector2 p = pts[i % k];
        // A point almost at the origin has no direction to normalise, so it gets a fixed one in
        // place of a division by zero.
        Vector2 out = glm::length(p) > 1e-3f ? glm::normalize(p) : Vector2(1, 0);
        if (i > 0) along += glm::length(p - pts[(i - 1) % k]);
        float u = along / cell;
        Vector2 inner = p - out * 1.5f, outer = p + out * width;   // a little under the beach, out to sea
        m->AddVertex(Vector3(inner.x, 0.0f, inner.y), Vec::Up, Color::White(), {u, 0.0f});
        m->AddVertex(Vector3(outer.x, 0.0f, outer.y), Vec::Up, Color(1, 1, 1, 0.0f), {u, 1.0f});
    }
    for (size_t i = 0; i < k; ++i) {
        // Vertices come in pairs, inner then outer: a and b belong to this step, c and d to the
        // next.
        uint32_t a = static_cast<uint32_t>(2 * i), b = a + 1, c = a + 2, d = a + 3;
        m->AddTriangle(a, c, d);
        m->AddTriangle(a, d, b);
    }
    return m;
}

std::shared_ptr<Material> EnvironmentArt::MakeFoamMaterial() {
    auto m = Material::Create(Color(1, 1, 1, 0.9f), "coast foam");
    m->texture = MakeFoamAtlas();
    m->unlit = true;
    m->transparent = true;
    return m;
}

// With the default height of 14 the footing tops out at y = 1, five bands of 2.8 units narrow from
// radius 2.2 to 1.3, and the gallery sits at y = 15.
EnvironmentArt::LighthouseParts EnvironmentArt::BuildLighthouse(Transform* parent, float height) {
    LighthouseParts p;
    p.root = GameObject::Create("Lighthouse", parent);
    auto tower = Mesh::Create("lighthouse");
    // A rock footing, a tapering tower in red and white bands, a gallery and the lamp room.
    ArtShapes::Cylinder(*tower, {0, -0.5f, 0}, 3.2f, 2.8f, 1.5f, 9, ArtPalette::Rock);
    const int bands = 5;
    for (int b = 0; b < bands; ++b) {
        float y0 = 1.0f + height * static_cast<float>(b) / bands, y1 = 1.0f + height * static_cast<float>(b + 1) / bands;
        float r0 = 2.2f - 0.9f * static_cast<float>(b) / bands, r1 = 2.2f - 0.9f * static_cast<float>(b + 1) / bands;
        // Even bands are red; with an odd count, the tower is red at both its foot and its top.
        ArtShapes::Cylinder(*tower, {0, y0, 0}, r0, r1, y1 - y0, 10, b % 2 ? ArtPalette::Wall : ArtPalette::FlagRed, false);
    }
    float top = 1.0f + height;
    ArtShapes::Cylinder(*tower, {0, top, 0}, 1.8f, 1.8f, 0.3f, 10, ArtPalette::Iron);
    ArtShapes::Cylinder(*tower, {0, top + 0.3f, 0}, 1.0f, 1.0f, 1.6f, 8, Color(1.0f, 0.95f, 0.7f));
    ArtShapes::Cone(*tower, {0, top + 1.9f, 0}, 1.3f, 1.3f, 8, ArtPalette::FlagRed);
    Render(p.root, tower, Color::White());

    // The beam: two long glowing wedges, back to back, turning with the lamp.
    p.beam = GameObject::Create("Beam", &p.root->transform());
    // The lamp room spans top + 0.3 to top + 1.9, so this is its middle. The beam sits on the
    // tower's axis, and turning it about y sweeps both wedges round evenly.
    p.beam->transform().SetLocalPosition({0, top + 1.1f, 0});
    auto beam = Mesh::Create("beam");
    const float len = 70.0f, spread = 7.0f;
    for (float dir : {1.0f, -1.0f}) {
        Vector3 o(0, 0, 0), a(-spread, -2.5f, dir * len), b(spread, -2.5f, dir * len), c(0, 3.0f, dir * len);
        Color warm(1.0f, 0.93f, 0.65f, 0.9f), fade(1.0f, 0.93f, 0.65f, 0.0f);
        // Each wedge has its point at the lamp and three sides, with the far end left open. Alpha
        // drops from 0.9 at the lamp to 0 at 70 units, so that open end can't be seen.
        uint32_t io = beam->AddVertex(o, Vec::Up, warm, {0, 0});
        uint32_t ia = beam->AddVertex(a, Vec::Up, fade, {1, 0});
        uint32_t ib = beam->AddVertex(b, Vec::Up, fade, {1, 1});
        uint32_t ic = beam->AddVertex(c, Vec::Up, fade, {0, 1});
        beam->AddTriangle(io, ia, ib);
        beam->AddTriangle(io, ib, ic);
        beam->AddTriangle(io, ic, ia);
    }
    MeshRenderer* r = Render(p.beam, beam, Color(1, 1, 1, 0.55f), true);
    r->material->transparent = true;
    // With fog on, the far part of a beam this long would take the fog's colour.
    r->material->fog = false;
    return p;
}

GameObject* EnvironmentArt::BuildBuoy(Transform* parent) {
    GameObject* go = GameObject::Create("Buoy", parent);
    auto m = Mesh::Create("buoy");
    ArtShapes::Cylinder(*m, {0, -0.6f, 0}, 1.0f, 0.9f, 1.0f, 8, ArtPalette::FlagRed);
    ArtShapes::Cylinder(*m, {0, 0.4f, 0}, 0.9f, 0.5f, 0.7f, 8, ArtPalette::Wall);
    ArtShapes::Spar(*m, {0, 1.1f, 0}, {0, 2.6f, 0}, 0.08f, 5, ArtPalette::Iron);
    ArtShapes::Cone(*m, {0, 2.1f, 0}, 0.35f, 0.45f, 6, ArtPalette::Gold);   // the bell
    Render(go, m, Color::White());
    return go;
}

// The wings are separate children with their mesh origin at the hinge, so a roll about z beats
// them without moving the joint. Each reaches 0.12 + 1.35 = 1.47 units from the middle, a span of
// 2.94.
EnvironmentArt::GullParts EnvironmentArt::BuildGull(Transform* parent) {
    GullParts g;
    g.root = GameObject::Create("Seagull", parent);
    auto body = Mesh::Create("gull body");
    ArtShapes::Box(*body, {0, 0, 0}, {0.28f, 0.26f, 0.9f}, Color(0.97f, 0.97f, 0.95f));
    ArtShapes::Box(*body, {0, 0.08f, 0.55f}, {0.2f, 0.2f, 0.25f}, Color(0.97f, 0.97f, 0.95f));   // head
    ArtShapes::Box(*body, {0, 0.06f, 0.75f}, {0.06f, 0.06f, 0.16f}, ArtPalette::Gold);          // beak
    ArtShapes::Box(*body, {0, 0.02f, -0.55f}, {0.26f, 0.05f, 0.3f}, Color(0.85f, 0.86f, 0.88f)); // tail
    Render(g.root, body, Color::White());
    // The wings hinge at the body's sides; each is a flat panel with a dark tip.
    auto wing = [&](const char* name, float side) {
        GameObject* w = GameObject::Create(name, &g.root->transform());
        w->transform().SetLocalPosition({side * 0.12f, 0.06f, 0.05f});
        auto m = Mesh::Create(name);
        // The side factor mirrors only x, giving both wings the same shape and the same tip.
        Vector3 a(0, 0, 0.2f), b(side * 0.9f, 0, 0.25f), c(side * 0.9f, 0, -0.2f), d(0, 0, -0.2f);
        m->AddFlatQuad(a, b, c, d, Color(0.78f, 0.8f, 0.84f));
        Vector3 e(side * 1.35f, 0, 0.05f);
        m->AddFlatTriangle(b, e, c, Color(0.25f, 0.26f, 0.28f));
        Render(w, m, Color::White());
        return w;
    };
    g.leftWing = wing("LeftWing", -1.0f);
    g.rightWing = wing("RightWing", 1.0f);
    return g;
}

ControllerPtr EnvironmentArt::GullController() {
    // A beat: wings up (roll +/-35), down (-25), up again, 0.42 s.
    auto flap = AnimationClip::Create("Flap", 0.42f, true);
    // The two wings carry opposite signs because they are mirror images; equal signs would tilt
    // them like a seesaw. Each curve ends on its starting value, so the loop has no jump.
    AnimationCurve up{{0.0f, 30.0f, Ease::InOutSine}, {0.21f, -28.0f, Ease::InOutSine}, {0.42f, 30.0f}};
    AnimationCurve upR{{0.0f, -30.0f, Ease::InOutSine}, {0.21f, 28.0f, Ease::InOutSine}, {0.42f, -30.0f}};
    flap->Track("LeftWing", AnimProperty::RotationZ, up);
    flap->Track("RightWing", AnimProperty::RotationZ, upR);
    flap->Track("", AnimProperty::PositionY, AnimationCurve{{0.0f, 0.0f, Ease::InOutSine}, {0.21f, 0.12f, Ease::InOutSine}, {0.42f, 0.0f}});
    // A glide: wings held out with a slight sway.
    auto glide = AnimationClip::Create("Glide", 1.6f, true);
    glide->Track("LeftWing", AnimProperty::RotationZ, AnimationCurve{{0.0f, 4.0f, Ease::InOutSine}, {0.8f, 9.0f, Ease::InOutSine}, {1.6f, 4.0f}});
    glide->Track("RightWing", AnimProperty::RotationZ, AnimationCurve{{0.0f, -4.0f, Ease::InOutSine}, {0.8f, -9.0f, Ease::InOutSine}, {1.6f, -4.0f}});
    glide->Event(0.05f, "CastEventAdditional", 0.0f);
    auto c = AnimatorController::Create();
    c->State("Flap", flap).State("Glide", glide);
    // Neither transition has a condition, only an exit time, so the gull swaps between the two
    // states by itself.
    c->Transition("Flap", "Glide").ExitTime(5.0f).Duration(0.15f);
    c->Transition("Glide", "Flap").ExitTime(1.0f).Duration(0.15f);
    return c;
}

// Up to about 26 x 2.0 = 52 particles live at once, under the cap of 80. World space leaves the
// foam on the water as the ship sails on.
ParticleSettings EnvironmentArt::Wake() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.emissionRate = 26.0f;
    s.lifetime = {1.2f, 2.0f};
    s.speed = {0.5f, 1.5f};
    s.size = {0.6f, 1.0f};
    s.sizeOverLife = {0.8f, 2.6f};
    s.colorStart = Color(0.95f, 0.98f, 1.0f, 0.7f);
    s.colorEnd = Color(0.95f, 0.98f, 1.0f, 0.0f);
    s.direction = -Vec::Forward;
    s.spreadAngle = 40.0f;
    s.radius = 0.6f;
    s.drag = 1.0f;
    s.space = ParticleSettings::Space::World;
    s.maxParticles = 80;
    return s;
}

std::shared_ptr<Texture> EnvironmentArt::MakeCausticsTexture() {
    const int n = 64;
    auto t = Texture::Create(n, n, "caustics");
    t->wrap = Texture::Wrap::Repeat;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Both u and v cover one full turn and enter the waves only in whole multiples, so
            // opposite edges match and the picture tiles.
            float u = static_cast<float>(x) / n * 2.0f * Mathf::PI, v = static_cast<float>(y) / n * 2.0f * Mathf::PI;
            // The absolute value and the cube keep c within 0 to 1 and thin the light to bright
            // lines: 0.5 drops to 0.125. The channels then peak at 100, 200 and 230, inside a
            // byte.
            float c = std::pow(std::abs(std::sin(u * 2.0f + std::sin(v * 3.0f)) * std::cos(v * 2.0f - std::sin(u))), 3.0f);
            t->SetPixel(x, y, static_cast<uint8_t>(40 + 60 * c), static_cast<uint8_t>(110 + 90 * c), static_cast<uint8_t>(150 + 80 * c), 150);
        }
    // Has to follow the last SetPixel, so that the finished picture is the one marked for upload.
    t->MarkDirty();
    return t;
}

}  // namespace gw
