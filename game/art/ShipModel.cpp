#include "game/art/ShipModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RunContext.h"
#include "engine/render/Material.h"
#include "game/art/ArtPalette.h"
#include "game/art/ArtShapes.h"
#include "game/art/ClothArt.h"

namespace gw {
namespace {

// Hull stations from stern (s = -1) to bow (s = 1): share of the half beam and extra
// sheer (the deck rises towards both ends).
struct Station {
    float s, w, sheer;
};
constexpr Station kStations[] = {
    {-1.00f, 0.70f, 0.30f}, {-0.70f, 0.92f, 0.12f}, {-0.30f, 1.00f, 0.02f}, {0.15f, 1.00f, 0.0f},
    {0.55f, 0.82f, 0.08f},  {0.80f, 0.50f, 0.20f},  {1.00f, 0.04f, 0.38f},
};

GameObject* Child(const std::string& name, Transform* parent, const Vector3& pos, float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(pos);
    go->transform().SetLocalRotation(Quat::Euler(0, yaw, 0));
    return go;
}

MeshRenderer* AddRenderer(GameObject* go, std::shared_ptr<Mesh> mesh, Color color) {
    return go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.material = Material::Create(color, go->name);
    });
}

// Sail cloth hanging from a yard: a 3 x 3 grid that bellies forward in the middle, its
// canvas running 0..1 across and down the sail.
std::shared_ptr<Mesh> SailMesh(float width, float height) {
    auto m = Mesh::Create("sail");
    const int nx = 3, ny = 3;
    Vector3 p[nx + 1][ny + 1];
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            float u = static_cast<float>(i) / nx, v = static_cast<float>(j) / ny;
            float belly = std::sin(u * Mathf::PI) * std::sin(v * Mathf::PI * 0.9f + 0.1f) * width * 0.18f;
            float taper = 1.0f - 0.12f * v;   // a little narrower at the foot
            p[i][j] = Vector3((u - 0.5f) * width * taper, -v * height, belly);
        }
    auto uv = [](int i, int j) { return Vector2(static_cast<float>(i) / nx, 1.0f - static_cast<float>(j) / ny); };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            Color c = ArtPalette::Shade(Color::White(), 0.92f + 0.08f * static_cast<float>((i + j) % 2));
            uint32_t a = m->AddVertex(p[i][j], Vec::Forward, c, uv(i, j));
            uint32_t b = m->AddVertex(p[i + 1][j], Vec::Forward, c, uv(i + 1, j));
            uint32_t d = m->AddVertex(p[i + 1][j + 1], Vec::Forward, c, uv(i + 1, j + 1));
            uint32_t e = m->AddVertex(p[i][j + 1], Vec::Forward, c, uv(i, j + 1));
            m->AddTriangle(a, b, d);
            m->AddTriangle(a, d, e);
        }
    return m;
}

// The sails' own cloth: cream canvas, one look shared by every ship of the run (each sail
// that is coloured takes its own copy).
std::shared_ptr<Material> OwnSailCloth() {
    struct SailCloth {
        std::shared_ptr<Material> material;
    };
    SailCloth& c = RunState<SailCloth>();
    if (!c.material) {
        c.material = Material::Create(Color::White(), "sail_own");
        c.material->texture = ClothArt::SailCanvas(ArtPalette::SailCloth);
    }
    return c.material;
}

std::shared_ptr<Mesh> FurledMesh(float width) {
    auto m = Mesh::Create("furled sail");
    ArtShapes::Spar(*m, {-width * 0.45f, -0.18f, 0.05f}, {width * 0.45f, -0.18f, 0.05f}, 0.2f, 5, Color::White());
    return m;
}

}  // namespace

ShipHullPlan ShipArt::PlanForLevel(int level) {
    ShipHullPlan s;
    level = std::clamp(level, 0, 15);
    float l = static_cast<float>(level);
    s.level = level;
    s.length = 6.0f + l * 0.9f;
    s.width = 2.2f + l * 0.26f;
    s.deckHeight = 0.9f + l * 0.05f;
    s.masts = level < 5 ? 1 : (level < 10 ? 2 : 3);
    s.mastHeight = 4.5f + l * 0.55f;
    return s;
}

ShipModelParts ShipArt::BuildShipModel(Transform* parent, const ShipHullPlan& plan) {
    ShipModelParts parts;
    parts.plan = plan;
    GameObject* root = GameObject::Create("Model", parent);
    parts.root = root;

    const float L = plan.length * 0.5f, W = plan.width * 0.5f, H = plan.deckHeight;
    const float keel = -0.9f - plan.width * 0.15f;
    const size_t n = std::size(kStations);
    // Each station ring: rail, chine and keel on the right, mirrored on the left.
    struct Ring {
        Vector3 railR, chineR, keelP, chineL, railL, deckR, deckL;
    };
    std::vector<Ring> rings(n);
    for (size_t i = 0; i < n; ++i) {
        const Station& st = kStations[i];
        float z = st.s * L, w = st.w * W, top = H + st.sheer * (0.6f + plan.width * 0.2f);
        float k = keel * (1.0f - 0.35f * std::fabs(st.s));
        rings[i] = {{w, top, z}, {w * 0.78f, k * 0.45f, z}, {0, k, z}, {-w * 0.78f, k * 0.45f, z},
                    {-w, top, z}, {w * 0.86f, top - 0.3f, z}, {-w * 0.86f, top - 0.3f, z}};
    }

    // Planking (first hull colour): the two sides and the inner bulwarks.
    auto hull = Mesh::Create("hull");
    auto trim = Mesh::Create("trim");
    auto details = Mesh::Create("details");
    const Color plank = Color::White(), plankDark = ArtPalette::Shade(Color::White(), 0.82f);
    for (size_t i = 0; i + 1 < n; ++i) {
        const Ring &a = rings[i], &b = rings[i + 1];
        hull->AddFlatQuad(a.railR, b.railR, b.chineR, a.chineR, plank);
        hull->AddFlatQuad(a.chineR, b.chineR, b.keelP, a.keelP, plankDark);
        hull->AddFlatQuad(a.railL, a.chineL, b.chineL, b.railL, plank);
        hull->AddFlatQuad(a.chineL, a.keelP, b.keelP, b.chineL, plankDark);
        details->AddFlatQuad(a.deckR, b.deckR, b.railR, a.railR, ArtPalette::WoodDark);
        details->AddFlatQuad(a.deckL, a.railL, b.railL, b.deckL, ArtPalette::WoodDark);
        details->AddFlatQuad(a.deckL, b.deckL, b.deckR, a.deckR, ArtPalette::WoodLight);
        // The painted stripe just below the rail, standing a hair off the planks.
        auto band = [&](const Vector3& rail, const Vector3& chine, float t) {
            Vector3 p = rail + (chine - rail) * t;
            p.x *= 1.015f;
            return p;
        };
        trim->AddFlatQuad(band(a.railR, a.chineR, 0.08f), band(b.railR, b.chineR, 0.08f), band(b.railR, b.chineR, 0.3f),
                          band(a.railR, a.chineR, 0.3f), Color::White());
        trim->AddFlatQuad(band(a.railL, a.chineL, 0.08f), band(a.railL, a.chineL, 0.3f), band(b.railL, b.chineL, 0.3f),
                          band(b.railL, b.chineL, 0.08f), Color::White());
    }
    // Transom at the stern.
    const Ring& s0 = rings[0];
    hull->AddFlatQuad(s0.railR, s0.chineR, s0.chineL, s0.railL, plankDark);
    hull->AddFlatTriangle(s0.chineR, s0.keelP, s0.chineL, plankDark);
    details->AddFlatQuad(s0.deckR, s0.railR, s0.railL, s0.deckL, ArtPalette::WoodDark);
    // Every hull has a deck of planks, a raised stern with lit windows and a bow with a bowsprit,
    // so even a sloop reads as a ship from the camera behind it; bigger ships add more.
    const Ring& mid = rings[3];
    const float deckW = mid.deckR.x;
    for (float f : {-0.55f, -0.18f, 0.18f, 0.55f})   // seams between the deck planks
        ArtShapes::Box(*details, {deckW * f, H - 0.28f, -0.1f * L}, {0.05f, 0.02f, L * 1.5f}, ArtPalette::Wood);
    const int windows = plan.level < 4 ? 2 : 3;
    for (int w = 0; w < windows; ++w) {
        float x = (static_cast<float>(w) - 0.5f * static_cast<float>(windows - 1)) * W * 0.55f;
        ArtShapes::Box(*details, {x, s0.railR.y - 0.42f, s0.railR.z - 0.03f}, {W * 0.32f, 0.26f, 0.07f}, ArtPalette::Gold);
    }
    if (plan.level >= 4)   // a gilded rail below the windows of bigger ships
        ArtShapes::Box(*details, {0, s0.railR.y - 0.68f, s0.railR.z - 0.03f}, {W * 1.5f, 0.07f, 0.07f}, ArtPalette::Gold);
    // The raised quarterdeck: a low one on small ships, a full one from level 5; forecastle from level 9.
    if (plan.level >= 5)
        ArtShapes::Box(*details, {0, H + 0.25f, -L * 0.72f}, {W * 1.5f, 0.5f, L * 0.42f}, ArtPalette::WoodLight);
    else
        ArtShapes::Box(*details, {0, H + 0.1f, -L * 0.78f}, {W * 1.3f, 0.32f, L * 0.3f}, ArtPalette::WoodLight);
    ArtShapes::Box(*details, {0, H + (plan.level >= 5 ? 0.55f : 0.3f), -L * 0.5f}, {W * 1.45f, 0.12f, 0.12f},
                   ArtPalette::WoodDark);   // the quarterdeck's front rail
    if (plan.level >= 9)
        ArtShapes::Box(*details, {0, H + 0.2f, L * 0.6f}, {W * 1.2f, 0.4f, L * 0.3f}, ArtPalette::WoodLight);
    // Bowsprit on every ship, with a gilded cap at the stem.
    ArtShapes::Spar(*details, {0, H + 0.3f, L * 0.85f}, {0, H + 0.9f + plan.length * 0.06f, L * (1.18f + 0.004f * plan.length)},
                    0.07f + plan.width * 0.01f, 5, ArtPalette::WoodDark);
    ArtShapes::Box(*details, {0, H + 0.42f, L * 0.97f}, {0.18f, 0.3f, 0.22f}, ArtPalette::Gold);

    // Masts, yards and sails.
    float zs[3];
    if (plan.masts == 1) {
        zs[0] = 0.05f * plan.length;
    } else if (plan.masts == 2) {
        zs[0] = 0.18f * plan.length, zs[1] = -0.16f * plan.length;
    } else {
        zs[0] = 0.28f * plan.length, zs[1] = 0.0f, zs[2] = -0.27f * plan.length;
    }
    int mainMast = plan.masts == 3 ? 1 : 0;
    float flagTop = 0.0f, flagZ = 0.0f;
    for (int m = 0; m < plan.masts; ++m) {
        float h = plan.mastHeight * (m == mainMast ? 1.0f : 0.85f);
        float baseY = H - 0.3f;
        ArtShapes::Cylinder(*details, {0, baseY, zs[m]}, 0.14f + plan.width * 0.02f, 0.08f, h, 6, ArtPalette::WoodDark, false);
        float yardY = baseY + h * 0.86f;
        float sailW = plan.width * (1.5f + 0.1f * static_cast<float>(m == mainMast));
        float sailH = h * 0.62f;
        ArtShapes::Spar(*details, {-sailW * 0.55f, yardY, zs[m] + 0.12f}, {sailW * 0.55f, yardY, zs[m] + 0.12f}, 0.07f, 5,
                        ArtPalette::WoodDark);
        // A crow's nest on the main mast of larger ships.
        if (m == mainMast && plan.level >= 7)
            ArtShapes::Cylinder(*details, {0, yardY + h * 0.06f, zs[m]}, 0.4f, 0.45f, 0.35f, 6, ArtPalette::WoodDark);
        if (m == mainMast) flagTop = baseY + h, flagZ = zs[m];

        ShipSailParts sp;
        GameObject* sail = Child("Sail" + std::to_string(m), &root->transform(), {0, yardY, zs[m] + 0.2f});
        GameObject* opened = Child("Opened", &sail->transform(), {0, 0, 0});
        GameObject* closed = Child("Closed", &sail->transform(), {0, 0, 0});
        sp.sail = sail;
        sp.opened = opened;
        sp.closed = closed;
        sp.openedRenderer = AddRenderer(opened, SailMesh(sailW, sailH), Color::White());
        sp.openedRenderer->material = OwnSailCloth();
        sp.closedRenderer = AddRenderer(closed, FurledMesh(sailW), Color::White());
        sp.closedRenderer->material = OwnSailCloth();
        opened->SetActive(false);   // a new ship shows its sails furled until it sets them
        parts.sails.push_back(sp);
    }

    // Flag at the masthead, flying aft.
    float fw = 1.0f + plan.width * 0.25f;
    FlagModelParts flag = ClothArt::BuildFlag(&root->transform(), "Flag", fw, fw * 0.6f);
    flag.root->transform().SetLocalPosition({0, flagTop - 0.05f, flagZ});
    parts.flag = flag.root;
    parts.flagRenderer = flag.cloth;
    parts.flagEmblems = flag.emblem;

    // Cannon groups: broadsides, then bow and stern chasers. Each gun has a port on the
    // stripe and a barrel poking out.
    auto addGroup = [&](const std::string& name, float angle, const Vector3& at, int guns, const Vector3& along) {
        ShipCannonAnchor a;
        a.name = name;
        a.angle = angle;
        GameObject* g = Child(name, &root->transform(), at, angle);
        a.group = g;
        for (int i = 0; i < guns; ++i) {
            float t = guns == 1 ? 0.0f : (static_cast<float>(i) / static_cast<float>(guns - 1) - 0.5f);
            Vector3 local = along * t;   // spread along the side, in the group's frame
            GameObject* gun = Child("Gun" + std::to_string(i), &g->transform(), local);
            a.guns.push_back(gun);
            // The barrel in model space, so the model stays one mesh.
            Vector3 p = at + Quat::Euler(0, angle, 0) * local;
            Vector3 out = Quat::Euler(0, angle, 0) * Vec::Forward;
            ArtShapes::Box(*details, p - out * 0.02f, {0.42f, 0.38f, 0.08f}, ArtPalette::Iron, Quat::Euler(0, angle, 0));
            ArtShapes::Spar(*details, p - out * 0.1f, p + out * 0.45f, 0.1f, 5, ArtPalette::Iron);
        }
        parts.cannonGroups.push_back(std::move(a));
    };
    float gunY = H - 0.45f;
    float sideSpan = plan.length * 0.55f;   // the guns spread along the group's own x axis
    // Guns along a side sit at the beam's widest part: the hull's half beam there.
    addGroup("CannonsRight", 90.0f, {W * 0.99f, gunY, -0.05f * plan.length}, plan.gunsPerSide, {sideSpan, 0, 0});
    addGroup("CannonsLeft", 270.0f, {-W * 0.99f, gunY, -0.05f * plan.length}, plan.gunsPerSide, {sideSpan, 0, 0});
    if (plan.bowGuns > 0)
        addGroup("CannonsBow", 0.0f, {0, H + 0.1f, L * 0.78f}, plan.bowGuns, {W * 0.5f, 0, 0});
    if (plan.sternGuns > 0)
        addGroup("CannonsStern", 180.0f, {0, H + 0.35f, -L * 0.98f}, plan.sternGuns, {-W * 0.6f, 0, 0});

    parts.hull = AddRenderer(Child("Hull", &root->transform(), {0, 0, 0}), hull, ArtPalette::Wood);
    parts.trim = AddRenderer(Child("Trim", &root->transform(), {0, 0, 0}), trim, ArtPalette::Trim);
    parts.details = AddRenderer(Child("Details", &root->transform(), {0, 0, 0}), details, Color::White());
    return parts;
}

void ShipArt::SetSailsOpen(const ShipModelParts& parts, bool open) {
    for (const auto& s : parts.sails) {
        if (s.opened) s.opened->SetActive(open);
        if (s.closed) s.closed->SetActive(!open);
    }
}

}  // namespace gw
