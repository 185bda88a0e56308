/*
 * Builds the sea creatures, the rocks and the chest out of simple solids whose colours are painted
 * into the faces. Each builder fills meshes in local space, hangs them on objects with Part, and
 * hands back the objects that are meant to move. A moving part has its mesh laid out around its
 * own origin, which serves as the hinge, and is then placed on its parent; shifting one without
 * the other breaks the joint. Sizes are shares of one given length, except for the chest, whose
 * measures are fixed. Rocks differ in that they are merged into one mesh and shaped by a hash of
 * the seed.
 */
#include "game/art/MonsterArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/art/ArtPalette.h"
#include "game/art/ArtShapes.h"

namespace gw {
namespace {

using ColorOf = std::function<Color(const Vector3& dir)>;   // face colour by its direction from the centre

// A faceted ellipsoid; each face is coloured by where it points.
void Ellipsoid(Mesh& m, const Vector3& c, const Vector3& r, int rings, int sides, const ColorOf& col) {
    // A point on the unit sphere: ring 0 is the top pole and ring `rings` the bottom one. Odd
    // rings are turned by half a radian so that the facets do not line up in columns. Side `sides`
    // falls where side 0 does, which closes the loop.
    auto P = [&](int ring, int side) {
        const float th = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings);
        const float ph = 2.0f * Mathf::PI * static_cast<float>(side) / static_cast<float>(sides) + (ring % 2) * 0.5f;
        return Vector3(std::sin(th) * std::sin(ph), std::cos(th), std::sin(th) * std::cos(ph));
    };
    // The radii are applied only here, so the colour function sees directions on the round sphere.
    // A threshold on d.y therefore picks the same rows of faces however flat the ellipsoid is.
    auto W = [&](const Vector3& u) { return c + u * r; };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            const Vector3 a = P(i, j), b = P(i, j + 1), cc = P(i + 1, j + 1), d = P(i + 1, j);
            const Color k = col(Vec::Normalized(a + b + cc + d));
            // At a pole two corners of the quad fall together, a and b at the top, cc and d at the
            // bottom, so a triangle is added in place of a quad with no width.
            if (i == 0) m.AddFlatTriangle(W(a), W(cc), W(d), k);
            else if (i == rings - 1) m.AddFlatTriangle(W(a), W(b), W(d), k);
            else m.AddFlatQuad(W(a), W(b), W(cc), W(d), k);
        }
}

// Without a mesh the object gets no renderer and acts as a bare joint. Mesh and material come by
// value, so moving them out below leaves the caller's pointers intact and one material can serve
// several parts.
GameObject* Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat) {
    GameObject* go = GameObject::Create(name, parent);
    if (mesh) {
        go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
            r.mesh = std::move(mesh);
            r.material = std::move(mat);
        });
    }
    return go;
}

std::shared_ptr<Material> White(const char* name) { return Material::Create(Color::White(), name); }

// Small deterministic noise for rocks.
float Hash(uint32_t x) {
    // Keeps no state: equal inputs give equal results, so neighbouring keys serve as separate
    // draws. The low 24 bits fit a float exactly, and the result runs from 0 to 1 with both ends
    // included. An input of 0 gives 0.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace

// A chain in which every joint is the child of the one before, so turning a joint carries along
// all that lies beyond it. The joints are returned from the base to the tip.
TentacleParts MonsterArt::BuildTentacle(Transform* parent, int segments, float len, float baseRadius) {
    TentacleParts parts;
    parts.root = GameObject::Create("Tentacle", parent);
    auto mat = White("tentacle");
    Transform* at = &parts.root->transform();
    for (int s = 0; s < segments; ++s) {
        const float f0 = static_cast<float>(s) / static_cast<float>(segments);
        const float f1 = static_cast<float>(s + 1) / static_cast<float>(segments);
        // The radius falls evenly to 18% of the base at the end of the last segment. With four
        // segments and a base of 1 it goes 1, 0.795, 0.59, 0.385, 0.18; each r1 is the next r0, so
        // the skin has no steps.
        const float r0 = baseRadius * (1.0f - 0.82f * f0), r1 = baseRadius * (1.0f - 0.82f * f1);
        auto mesh = Mesh::Create("tentacle segment");
        const Color skin = ArtPalette::Shade(kTentacle, 1.0f - 0.25f * f0);
        // Made 4% longer than the joint spacing, so neighbours overlap and a bend does not open a
        // gap at once.
        ArtShapes::Cylinder(*mesh, {0, 0, 0}, r0, r1, len * 1.04f, 8, skin, s == segments - 1);
        // A ridge of darker skin along the back and suckers down the front (the side that strikes).
        ArtShapes::Box(*mesh, {0, len * 0.5f, -r0 * 0.85f}, {r0 * 0.5f, len * 0.9f, r0 * 0.3f},
                       ArtPalette::Shade(kTentacle, 0.62f));
        for (int k = 0; k < 2; ++k) {
            const float y = len * (0.3f + 0.4f * static_cast<float>(k));
            // The radius at this height, so that the suckers follow the taper and stay on the
            // surface.
            const float rr = r0 + (r1 - r0) * (y / len);
            ArtShapes::Cylinder(*mesh, {0, y, rr * 0.92f}, rr * 0.38f, rr * 0.32f, rr * 0.18f, 6, kSucker);
        }
        if (s == segments - 1) ArtShapes::Cone(*mesh, {0, len, 0}, r1, len * 0.7f, 6, skin);
        // One character holds the index, so the names run J0 to J9 for up to ten segments.
        char name[8] = {'J', static_cast<char>('0' + s), 0};
        GameObject* j = Part(name, at, mesh, mat);
        // Joint 0 stays at the root; the others sit at the end of their parent's segment.
        if (s > 0) j->transform().SetLocalPosition({0, len, 0});
        parts.joints.push_back(j);
        at = &j->transform();
    }
    // The last term is the cone at the tip: four segments of 2 give 8 + 1.4 = 9.4.
    parts.length = len * static_cast<float>(segments) + len * 0.7f;
    return parts;
}

// Eyes and lids are children of the body, so they follow when it is moved or turned.
MonsterHeadParts MonsterArt::BuildMonsterHead(Transform* parent, float size) {
    MonsterHeadParts parts;
    parts.root = GameObject::Create("Head", parent);
    const float s = size;
    auto mantle = Mesh::Create("monster head");
    const Color skin = kTentacle, dark = ArtPalette::Shade(kTentacle, 0.6f), pale = ArtPalette::Shade(kSucker, 0.95f);
    // The height runs from 0.2 to 2.7 times the size, which is where the height returned at the
    // end comes from.
    Ellipsoid(*mantle, {0, s * 1.45f, -s * 0.1f}, {s * 0.95f, s * 1.25f, s * 0.9f}, 6, 10, [&](const Vector3& d) {
        // Spots on the crown, pale underneath.
        if (d.y < -0.55f) return pale;
        // Two crossed waves over the direction; only where their product passes 0.55 does a face
        // turn dark, which scatters the spots without any random numbers.
        const float spot = std::sin(d.x * 9.0f) * std::sin(d.z * 7.0f + d.y * 5.0f);
        return spot > 0.55f ? dark : skin;
    });
    Ellipsoid(*mantle, {0, s * 0.45f, s * 0.15f}, {s * 0.8f, s * 0.55f, s * 0.8f}, 4, 10,
              [&](const Vector3& d) { return d.y < 0.0f ? pale : skin; });
    // Brows over the eyes, a hooked beak below them.
    for (float side : {-1.0f, 1.0f})
        ArtShapes::Box(*mantle, {side * s * 0.42f, s * 1.2f, s * 0.72f}, {s * 0.55f, s * 0.16f, s * 0.3f}, dark,
                       Quat::Euler(0, 0, side * -14.0f));
    ArtShapes::Prism(*mantle, {0, s * 0.45f, s * 0.92f}, {s * 0.34f, s * 0.3f, s * 0.36f}, ArtPalette::Iron,
                     Quat::Euler(-90.0f, 0, 0));
    GameObject* body = Part("Body", &parts.root->transform(), mantle, White("monster head"));
    parts.body = body;
    // Eyes: white balls with slit pupils, and lids that blink.
    auto eyes = Mesh::Create("monster eyes");
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 c(side * s * 0.42f, s * 0.95f, s * 0.68f);
        ArtShapes::Ball(*eyes, c, s * 0.26f, Color(1.0f, 0.95f, 0.55f), 3, 8);
        // Its front reaches just 0.01 of the size beyond the ball, enough to be seen as a slit.
        ArtShapes::Box(*eyes, c + Vector3(0, 0, s * 0.24f), {s * 0.07f, s * 0.3f, s * 0.06f}, Color(0.05f, 0.04f, 0.06f));
    }
    Part("Eyes", &body->transform(), eyes, White("monster eyes"));
    for (float side : {-1.0f, 1.0f}) {
        auto lid = Mesh::Create("eyelid");
        // Hung below its own origin, so that scaling it in y pulls it down from the upper edge and
        // does not grow it both ways.
        ArtShapes::Box(*lid, {0, -s * 0.14f, 0}, {s * 0.6f, s * 0.28f, s * 0.12f}, dark);
        GameObject* l = Part(side < 0 ? "LidL" : "LidR", &body->transform(), lid, White("eyelid"));
        l->transform().SetLocalPosition({side * s * 0.42f, s * 1.23f, s * 0.95f});
        // Starts open, as a thin strip. At a y scale of 1 the lid reaches from 1.23 down to 0.95
        // times the size, the middle of the eye.
        l->transform().SetLocalScale({1.0f, 0.05f, 1.0f});
        (side < 0 ? parts.lidL : parts.lidR) = l;
    }
    parts.height = s * 2.7f;
    return parts;
}

// Lies along z with the snout at +z. All parts share the returned material, so a change to it
// shows on the whole shark. Without a jaw, parts.jaw and parts.jaws are not set here and callers
// must not rely on them.
SharkParts MonsterArt::BuildShark(Transform* parent, float L, bool withJaw) {
    SharkParts parts;
    GameObject* model = GameObject::Create("Model", parent);
    parts.model = model;
    parts.material = White("shark");
    const float w = L * 0.15f, h = L * 0.14f;
    auto twoTone = [](const Vector3& d) { return d.y > -0.15f ? kSharkBack : kSharkBelly; };
    auto body = Mesh::Create("shark body");
    // Runs from -0.34 L to 0.5 L along z; the tail and snout are placed to overlap its ends.
    Ellipsoid(*body, {0, -h * 0.35f, L * 0.08f}, {w, h, L * 0.42f}, 5, 10, twoTone);
    // The dorsal fin cuts the water; pectoral fins to the sides; the eyes.
    ArtShapes::Prism(*body, {0, h * 1.25f, -L * 0.02f}, {w * 0.22f, h * 1.9f, L * 0.2f}, kSharkBack,
                     Quat::Euler(-22.0f, 0, 0));
    for (float side : {-1.0f, 1.0f}) {
        // Both the yaw and the roll change sign with the side, or the two fins would not mirror
        // each other.
        ArtShapes::Box(*body, {side * w * 1.35f, -h * 0.75f, L * 0.12f}, {w * 1.3f, h * 0.1f, L * 0.12f}, kSharkBack,
                       Quat::Euler(0, side * 30.0f, side * -20.0f));
        ArtShapes::Ball(*body, {side * w * 0.62f, h * 0.05f, L * 0.38f}, w * 0.12f, Color(0.03f, 0.03f, 0.05f), 2, 6);
    }
    if (!withJaw) {   // a closed snout
        ArtShapes::Cone(*body, {0, -h * 0.35f, L * 0.46f}, w * 0.3f, h * 0.01f, 6, kSharkBack);
    }
    Part("Body", &model->transform(), body, parts.material);
    // The tail swings about a hinge behind the body.
    auto tail = Mesh::Create("shark tail");
    // Reaches 0.04 L in front of the hinge, and the hinge itself lies inside the body, so the join
    // stays covered as the tail swings.
    Ellipsoid(*tail, {0, -h * 0.3f, -L * 0.12f}, {w * 0.5f, h * 0.55f, L * 0.16f}, 4, 8, twoTone);
    ArtShapes::Prism(*tail, {0, h * 0.45f, -L * 0.3f}, {w * 0.14f, h * 1.6f, L * 0.12f}, kSharkBack,
                     Quat::Euler(-35.0f, 0, 0));
    ArtShapes::Prism(*tail, {0, -h * 0.95f, -L * 0.28f}, {w * 0.12f, h * 0.9f, L * 0.08f}, kSharkBack,
                     Quat::Euler(-145.0f, 0, 0));
    parts.tail = Part("Tail", &model->transform(), tail, parts.material);
    parts.tail->transform().SetLocalPosition({0, 0, -L * 0.3f});
    if (withJaw) {
        // Upper teeth on the snout, the lower jaw with its own row, hinged below the eyes.
        auto snout = Mesh::Create("shark snout");
        Ellipsoid(*snout, {0, -h * 0.05f, L * 0.44f}, {w * 0.8f, h * 0.55f, L * 0.12f}, 4, 8, twoTone);
        for (int i = 0; i < 7; ++i) {
            // Spreads the teeth over an arc from -1.1 to 1.1 radians; tooth 3 of 0 to 6 gets 0 and
            // stands at the very front.
            const float a = (static_cast<float>(i) / 6.0f - 0.5f) * 2.2f;
            // The negative height makes the cones point down.
            ArtShapes::Cone(*snout, {std::sin(a) * w * 0.6f, -h * 0.4f, L * 0.44f + std::cos(a) * L * 0.07f}, w * 0.09f,
                            -h * 0.22f, 4, Color::White());
        }
        Part("Snout", &model->transform(), snout, parts.material);
        auto jaw = Mesh::Create("shark jaw");
        // Lies almost wholly in front of its origin, so turning the part about x swings the mouth
        // open. Only faces that point well upward are red, as the inside of the mouth.
        Ellipsoid(*jaw, {0, -h * 0.2f, L * 0.1f}, {w * 0.72f, h * 0.3f, L * 0.11f}, 3, 8,
                  [](const Vector3& d) { return d.y > 0.3f ? Color(0.62f, 0.16f, 0.2f) : kSharkBelly; });
        for (int i = 0; i < 6; ++i) {
            // Six teeth over a narrower arc leave none in the middle: the front two are at -0.2
            // and 0.2 radians. The row also sits further back than the upper one, so the two pass
            // each other when the mouth is shut.
            const float a = (static_cast<float>(i) / 5.0f - 0.5f) * 2.0f;
            ArtShapes::Cone(*jaw, {std::sin(a) * w * 0.5f, -h * 0.02f, L * 0.1f + std::cos(a) * L * 0.06f}, w * 0.08f,
                            h * 0.2f, 4, Color::White());
        }
        parts.jaw = Part("Jaw", &model->transform(), jaw, parts.material);
        parts.jaw->transform().SetLocalPosition({0, -h * 0.35f, L * 0.32f});
        // An empty object at the front of the mouth. It belongs to the model and not to the jaw,
        // so opening the jaw does not move it.
        parts.jaws = GameObject::Create("Jaws", &model->transform());
        parts.jaws->transform().SetLocalPosition({0, 0, L * 0.52f});
    }
    return parts;
}

// There is no root object of its own: the body hangs straight from the parent, with the legs and
// arms as its children and each claw as a child of its arm.
CrabParts MonsterArt::BuildCrab(Transform* parent, float s) {
    CrabParts parts;
    auto mat = White("crab");
    const Color shell = kCrabShell, dark = ArtPalette::Shade(kCrabShell, 0.62f), pale = Color(0.98f, 0.82f, 0.62f);
    auto bodyMesh = Mesh::Create("crab body");
    // With four rings the rows of faces point at about 0.93, 0.40, -0.40 and -0.93 in y. So the
    // two lower rows are pale, and the dark stripe can appear in the top row only.
    Ellipsoid(*bodyMesh, {0, 0, 0}, {s * 0.5f, s * 0.2f, s * 0.38f}, 4, 12, [&](const Vector3& d) {
        if (d.y < -0.3f) return pale;
        return (std::fabs(d.x) < 0.25f && d.y > 0.5f) ? dark : shell;
    });
    // Bumps on the carapace and eyes on stalks.
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.3f - 2.6f;
        ArtShapes::Ball(*bodyMesh, {std::sin(a) * s * 0.26f, s * 0.16f, std::cos(a) * s * 0.1f}, s * 0.06f, dark, 2, 5);
    }
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 base(side * s * 0.12f, s * 0.12f, s * 0.3f);
        ArtShapes::Spar(*bodyMesh, base, base + Vector3(side * s * 0.04f, s * 0.22f, s * 0.04f), s * 0.025f, 5, shell);
        ArtShapes::Ball(*bodyMesh, base + Vector3(side * s * 0.04f, s * 0.26f, s * 0.05f), s * 0.055f,
                        Color(0.05f, 0.05f, 0.07f), 2, 6);
    }
    parts.body = Part("Body", parent, bodyMesh, mat);
    parts.body->transform().SetLocalPosition({0, s * 0.12f, 0});
    // Three legs a side: each a joint at the shell's rim with an upper and a lower spar.
    for (int i = 0; i < 3; ++i)
        for (float side : {-1.0f, 1.0f}) {
            // From front to back: 0.15, -0.05 and -0.25 times the size. Each turn of the outer
            // loop adds one leg per side, so equal indices in legsLeft and legsRight are opposite
            // legs.
            const float z = s * (0.15f - 0.2f * static_cast<float>(i));
            auto leg = Mesh::Create("crab leg");
            const Vector3 knee(side * s * 0.38f, s * 0.2f, 0);
            // Taken from the joint. With the body's 0.12 and the joint's -0.02, the feet end 0.2
            // times the size below the parent's origin.
            const Vector3 foot(side * s * 0.62f, -s * 0.3f, -s * 0.04f);
            ArtShapes::Spar(*leg, {0, 0, 0}, knee, s * 0.045f, 5, shell);
            ArtShapes::Spar(*leg, knee, foot, s * 0.035f, 5, dark);
            GameObject* g = Part("Leg", &parts.body->transform(), leg, mat);
            g->transform().SetLocalPosition({side * s * 0.38f, -s * 0.02f, z});
            (side < 0 ? parts.legsLeft : parts.legsRight).push_back(g);
        }
    // The claws: an arm from the front of the shell, the pincer at its end.
    for (float side : {-1.0f, 1.0f}) {
        auto arm = Mesh::Create("crab arm");
        const Vector3 elbow(side * s * 0.28f, s * 0.1f, s * 0.22f);
        // Used twice, as the end of the forearm and as the claw's position, so the two stay joined
        // if it is changed.
        const Vector3 wrist(side * s * 0.18f, s * 0.22f, s * 0.52f);
        ArtShapes::Spar(*arm, {0, 0, 0}, elbow, s * 0.07f, 6, shell);
        ArtShapes::Spar(*arm, elbow, wrist, s * 0.06f, 6, shell);
        GameObject* a = Part(side < 0 ? "ArmL" : "ArmR", &parts.body->transform(), arm, mat);
        a->transform().SetLocalPosition({side * s * 0.34f, s * 0.04f, s * 0.26f});
        auto claw = Mesh::Create("crab claw");
        Ellipsoid(*claw, {0, 0, s * 0.1f}, {s * 0.12f, s * 0.1f, s * 0.18f}, 3, 8,
                  [&](const Vector3& d) { return d.y > -0.2f ? shell : pale; });
        ArtShapes::Cone(*claw, {side * s * 0.03f, 0, s * 0.26f}, s * 0.05f, s * 0.001f, 5, dark);   // the fixed finger
        ArtShapes::Spar(*claw, {side * -0.02f * s, s * 0.02f, s * 0.22f}, {side * s * 0.02f, s * 0.04f, s * 0.42f},
                        s * 0.045f, 5, dark);
        GameObject* c = Part(side < 0 ? "ClawL" : "ClawR", &a->transform(), claw, mat);
        c->transform().SetLocalPosition(wrist);
        (side < 0 ? parts.armL : parts.armR) = a;
        (side < 0 ? parts.clawL : parts.clawR) = c;
    }
    return parts;
}

// The three lists are optional and are appended to, not cleared. Given together and starting
// empty, they hold the same rock at the same index, with centres and tops in the space of the
// returned root.
GameObject* MonsterArt::BuildRocks(Transform* parent, uint32_t seed, float radius, int count, std::vector<Vector3>* centres,
                                   std::vector<float>* radii, std::vector<float>* tops) {
    GameObject* root = GameObject::Create("Rocks", parent);
    auto mesh = Mesh::Create("rocks");
    const Color moss = ArtPalette::GrassDark, rock = ArtPalette::Rock, dark = ArtPalette::Shade(ArtPalette::Rock, 0.7f);
    for (int i = 0; i < count; ++i) {
        // Each rock draws from the seven keys k to k + 6; the step of 977 keeps the keys of
        // neighbouring rocks apart.
        const uint32_t k = seed * 131u + static_cast<uint32_t>(i) * 977u;
        const float a = Hash(k) * 2.0f * Mathf::PI;
        // Rock 0 stands in the middle and is the widest; the others keep at least 0.35 of the
        // radius away from it. With a radius of 10, they stand 3.5 to 10 out and are 1.6 to 3.2 in
        // radius, so the group can reach beyond the given radius.
        const float d = (i == 0 ? 0.0f : 0.35f + 0.65f * Hash(k + 1)) * radius;
        const float r = (i == 0 ? 0.34f : 0.16f + 0.16f * Hash(k + 2)) * radius;
        const float h = r * (1.2f + 1.4f * Hash(k + 3));
        const Vector3 c(std::sin(a) * d, 0.0f, std::cos(a) * d);
        // A jagged spire: an ellipsoid whose corners are pushed about by the hash of their place.
        Mesh one;
        // Raised by only 0.3 h, so the spire goes from -0.7 h to 1.3 h before it is roughened and
        // its foot lies well below y = 0.
        Ellipsoid(one, {0, h * 0.3f, 0}, {r, h, r * (0.8f + 0.4f * Hash(k + 4))}, 4, 7, [&](const Vector3& dir) {
            if (dir.y > 0.7f) return moss;
            return dir.y < -0.2f ? dark : rock;
        });
        for (Vector3& p : one.positions) {
            // Flat faces each hold their own copy of a corner. Keying the shift on the rounded
            // position moves the copies together, which keeps the faces from tearing apart; k
            // makes the shifts differ from rock to rock.
            const uint32_t q = static_cast<uint32_t>(std::lround(p.x * 10.0f)) * 73856093u ^
                               static_cast<uint32_t>(std::lround(p.y * 10.0f)) * 19349663u ^
                               static_cast<uint32_t>(std::lround(p.z * 10.0f)) * 83492791u ^ k;
            // At most 0.225 either way, so a corner moves in or out by up to 22.5% sideways.
            // Heights change by up to 13.5%, and only above zero.
            const float j = (Hash(q) - 0.5f) * 0.45f;
            p += Vector3(p.x * j, p.y > 0.0f ? p.y * j * 0.6f : 0.0f, p.z * j);
        }
        // The stored normals belong to the faces as they were before the corners moved.
        one.normals.clear();
        // Turns the rock about its own centre first, with any heading and a lean of up to 8
        // degrees, and then moves it into place.
        const Matrix4 place = glm::translate(Matrix4(1.0f), c) *
                              glm::mat4_cast(Quat::Euler(0, Hash(k + 5) * 360.0f, (Hash(k + 6) - 0.5f) * 16.0f));
        mesh->Append(one, place);
        if (centres) centres->push_back(c);
        // A little under the spire's nominal radius, as its corners may have been drawn inward.
        if (radii) radii->push_back(r * 0.85f);
        if (tops) {
            float top = 0.0f;
            // Measured on the roughened corners after the lean, since both change the height of
            // the peak.
            for (const Vector3& p : one.positions) top = std::max(top, Vector3(place * Vector4(p, 1.0f)).y);
            tops->push_back(top);
        }
    }
    root->AddComponent<MeshRenderer>([&](MeshRenderer& rr) {
        rr.mesh = mesh;
        rr.material = White("rocks");
    });
    return root;
}

ChestParts MonsterArt::BuildChest(Transform* parent) {
    ChestParts parts;
    parts.root = GameObject::Create("Chest", parent);
    auto base = Mesh::Create("chest");
    // Its top comes to y = 0.3, which is exactly where the bottom of the box above it lies.
    ArtShapes::Cylinder(*base, {0, -0.6f, 0}, 3.6f, 2.8f, 0.9f, 9, ArtPalette::Sand);   // a sandbar to stand on
    ArtShapes::Box(*base, {0, 0.95f, 0}, {2.4f, 1.3f, 1.5f}, ArtPalette::Wood);
    // Three bands, slightly larger than the box in height and depth so that they stand out from
    // its faces and do not flicker against them.
    for (float x : {-1.0f, 0.0f, 1.0f})
        ArtShapes::Box(*base, {x * 1.05f, 0.95f, 0}, {0.16f, 1.34f, 1.56f}, ArtPalette::Gold);
    ArtShapes::Box(*base, {0, 1.1f, 0.78f}, {0.36f, 0.42f, 0.08f}, ArtPalette::Iron);   // the lock
    // Gold spilling over the rim, seen when the lid is open.
    for (int i = 0; i < 6; ++i)
        ArtShapes::Ball(*base, {-0.8f + 0.32f * static_cast<float>(i), 1.62f, 0.1f * static_cast<float>(i % 3 - 1)}, 0.22f,
                        ArtPalette::Gold, 2, 5);
    Part("Base", &parts.root->transform(), base, White("chest"));
    auto lid = Mesh::Create("chest lid");
    // Set forward by half the box's depth, so that the lid's origin is its back edge and a turn
    // about x lifts the front.
    ArtShapes::Prism(*lid, {0, 0.2f, 0.75f}, {2.45f, 0.55f, 1.55f}, ArtPalette::WoodLight, Quat::Euler(0, 90.0f, 0));
    ArtShapes::Box(*lid, {0, 0.05f, 0.75f}, {2.5f, 0.14f, 1.6f}, ArtPalette::Gold);
    parts.lid = Part("Lid", &parts.root->transform(), lid, White("chest lid"));
    // The height is the top of the box, 0.95 + 0.65, and the z its back face.
    parts.lid->transform().SetLocalPosition({0, 1.6f, -0.75f});   // hinged at the back edge
    return parts;
}

}  // namespace gw
