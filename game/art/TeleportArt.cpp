/*
 * Builds the gate as scene objects and paints its map picture. BuildGate takes the stone and glow
 * meshes from a cache kept in the run's state, puts them on two children of the root and animates
 * only the glow, so the pillars stand still. Materials are made for each gate but meshes are
 * shared, so changing a mesh changes the other gates of that radius too. MapIcon uses no mesh: it
 * layers circles and strokes on a SpriteCanvas when the picture is first wanted.
 */
#include "game/art/TeleportArt.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Anim.h"
#include "engine/core/RunContext.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/art/ArtPalette.h"
#include "game/art/ArtShapes.h"
#include "game/art/SpritePainter.h"

namespace gw::TeleportArt {
namespace {
// Both colours serve the gate and the icon, so a change here shows in the world and on the maps.
const Color kGlow(0.35f, 0.95f, 0.95f, 1.0f);
const Color kGlowDeep(0.10f, 0.55f, 0.78f, 1.0f);
constexpr int kPillars = 6;

// The pillars and the glow of a gate of this radius. Every gate of the sea has the same
// radius, so the run makes the two meshes once and each gate draws the same ones.
struct GateMeshes {
    std::shared_ptr<Mesh> stone, disc;
};
struct GateMeshCache {
    std::vector<std::pair<float, GateMeshes>> byRadius;
};

GateMeshes MakeGateMeshes(float radius) {
    auto stone = Mesh::Create("teleport pillars");
    for (int i = 0; i < kPillars; ++i) {
        // Half a step round from the gate's heading: a ship arriving faces a gap and the camera
        // behind it looks through the gap astern, not through a pillar.
        const float a = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.5f) / kPillars;
        // Angles start at +z and turn towards +x, so the six pillars stand at 30, 90, 150 degrees
        // and so on. The base is 1.5 below the water level of the gate, which hides the foot's
        // lower end.
        const Vector3 base(std::sin(a) * radius, -1.5f, std::cos(a) * radius);
        // Heights alternate between 7.5 and 8.7. The capital and lantern offsets add h, so they
        // stay on top of either shaft.
        const float h = 7.5f + 1.2f * static_cast<float>(i % 2);
        ArtShapes::Cylinder(*stone, base, 1.6f, 1.2f, 1.8f, 7, ArtPalette::Rock);                       // the foot in the sea
        ArtShapes::Cylinder(*stone, base + Vector3(0, 1.8f, 0), 1.1f, 0.85f, h, 7, ArtPalette::Stone);   // the shaft
        ArtShapes::Box(*stone, base + Vector3(0, 1.9f + h, 0), {2.2f, 0.5f, 2.2f}, ArtPalette::Rock,
                       Quat::Euler(0, a * Mathf::Rad2Deg, 0));                                             // capital
        ArtShapes::Ball(*stone, base + Vector3(0, 2.8f + h, 0), 0.55f, ArtPalette::Gold);                  // lantern
    }

    // The glow: a flat disc of spiral arms just over the water.
    auto disc = Mesh::Create("teleport glow");
    const int arms = 5, steps = 14;
    const float y = 0.35f;
    for (int arm = 0; arm < arms; ++arm)
        for (int s = 0; s < steps; ++s) {
            const float t0 = static_cast<float>(s) / steps, t1 = static_cast<float>(s + 1) / steps;
            // A point on the arm: t runs from 0 at the middle to 1 at the outer end, and w shifts
            // it along the radius. An arm sweeps 0.55 of a turn, and with radius 10 its centre
            // line goes from 1.2 out to 9.2.
            auto at = [&](float t, float w) {
                const float a = 2.0f * Mathf::PI * (static_cast<float>(arm) / arms + t * 0.55f);
                const float r = radius * (0.12f + 0.8f * t) + w;
                return Vector3(std::sin(a) * r, y, std::cos(a) * r);
            };
            // The half-width narrows from 1.2 to 0.3. The w1 of one step equals the w0 of the
            // next, so neighbouring quads meet without a gap.
            const float w0 = 0.9f * (1.0f - t0) + 0.3f, w1 = 0.9f * (1.0f - t1) + 0.3f;
            const Color c = Color::Lerp(kGlow, kGlowDeep, t0);
            disc->AddFlatQuad(at(t0, -w0), at(t0, w0), at(t1, w1), at(t1, -w1), c);
        }
    // The hub covers the place where the arms' centre lines begin. Its top is at 0.36, just above
    // the arms at 0.35, so the two surfaces do not lie in one plane.
    ArtShapes::Cylinder(*disc, {0, y - 0.05f, 0}, radius * 0.14f, radius * 0.14f, 0.06f, 10, kGlow);
    return {stone, disc};
}

// Radii are compared exactly, so a slightly different value makes its own pair of meshes. The
// reference points into a vector that may move when another radius is added: use it, or copy the
// pointers, before the next call.
const GateMeshes& SharedGateMeshes(float radius) {
    auto& cache = RunState<GateMeshCache>().byRadius;
    for (const auto& [r, meshes] : cache)
        if (r == radius) return meshes;
    cache.emplace_back(radius, MakeGateMeshes(radius));
    return cache.back().second;
}
}  // namespace

GameObject* BuildGate(Transform* parent, float radius) {
    GameObject* root = GameObject::Create("Gate", parent);
    const GateMeshes& meshes = SharedGateMeshes(radius);
    GameObject* pillars = GameObject::Create("Pillars", &root->transform());
    pillars->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = meshes.stone;
        r.material = Material::Create(Color::White(), "teleport stone");
    });

    // The glow turns once every 12 s.
    auto disc = meshes.disc;
    GameObject* glow = GameObject::Create("Glow", &root->transform());
    glow->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = disc;
        r.material = Material::Create(Color::White(), "teleport glow");
        r.material->unlit = true;
    });
    auto spin = AnimationClip::Create("teleport_spin", 12.0f, true);
    // A full turn ends at the angle it began with, so the repeat shows no jump, and the linear
    // ease keeps the speed even. The end time 12 must match the clip's length.
    spin->Track("", AnimProperty::RotationY, AnimationCurve::Line(0.0f, 0.0f, 12.0f, -360.0f, Ease::Linear));
    auto controller = AnimatorController::Create();
    controller->State("Spin", spin);
    glow->AddComponent<Animator>([&](Animator& a) { a.controller = controller; });
    return root;
}

std::shared_ptr<Texture> MapIcon(bool visited, float fraction, int size) {
    // The values are captured by copy because the painting can run long after MapIcon has
    // returned.
    return SpriteCanvas::Deferred(size, size, visited ? "teleport icon" : "teleport icon grey", [=](SpriteCanvas& cv) {
        const float s = static_cast<float>(size);
        const Vector2 c(s * 0.5f);
        // Size 64 with fraction 0.5 gives 32 * 0.5 * 0.92 = 14.7 pixels. The lower bound of 0.1
        // keeps a tiny or negative fraction from making the icon vanish.
        const float r = s * 0.5f * std::clamp(fraction, 0.1f, 1.0f) * 0.92f;
        const Color rim(0.04f, 0.07f, 0.12f, 0.95f);
        const Color ring = visited ? ArtPalette::Gold : Color(0.62f, 0.64f, 0.68f, 1.0f);
        const Color inner = visited ? kGlow : Color(0.45f, 0.5f, 0.55f, 1.0f);
        // The discs go from large to small, each leaving a band of the one below: at r = 14.7 the
        // radii are 14.7, 12.4 and 9.7.
        cv.Layer([&](Vector2 p) { return Sdf::Circle(p, c, r); }, [&](Vector2) { return rim; });
        cv.Layer([&](Vector2 p) { return Sdf::Circle(p, c, r * 0.84f); }, [&](Vector2) { return ring; });
        // For an unvisited gate the grey ring colour beneath shows through this disc and dulls its
        // blue.
        cv.Layer([&](Vector2 p) { return Sdf::Circle(p, c, r * 0.66f); }, [&](Vector2) { return kGlowDeep.WithAlpha(visited ? 1.0f : 0.6f); });
        // Three spiral strokes from the middle out.
        for (int arm = 0; arm < 3; ++arm) {
            cv.Layer(
                [&](Vector2 p) {
                    float d = 1e9f;
                    // Six short segments stand in for the curve. Taking their minimum makes them
                    // one shape, so the soft edges at the joints are blended once.
                    for (int k = 0; k < 6; ++k) {
                        auto point = [&](int j) {
                            const float t = static_cast<float>(j) / 6.0f;
                            const float a = 2.0f * Mathf::PI * (static_cast<float>(arm) / 3.0f + t * 0.45f);
                            return c + Vector2(std::cos(a), std::sin(a)) * (r * (0.08f + 0.5f * t));
                        };
                        // The stroke ends at 0.58 r, inside the disc's 0.66 r. Below r of about
                        // 8.6 the minimum half-width of 0.6 pixels takes over, so small icons keep
                        // a visible spiral.
                        d = std::min(d, Sdf::Segment(p, point(k), point(k + 1), std::max(0.6f, r * 0.07f)));
                    }
                    return d;
                },
                [&](Vector2) { return inner; });
        }
    });
}

}  // namespace gw::TeleportArt
