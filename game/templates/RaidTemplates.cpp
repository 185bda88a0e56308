/*
 * Provides two templates made of flat, unlit coloured shapes, each registered on first request and
 * found by name afterwards. The arrow carries a ReCaptureTraceMarker that is given the arrow
 * object and the numbers to turn it by, while the pennant is just a mesh.
 */
#include "game/templates/RaidTemplates.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/islands/ReCaptureTraceMarker.h"

namespace gw::RaidTemplates {
namespace {

// A flat arrow on the water, 12 units out from the ship along the local +z.
void BuildArrow(GameObject& root) {
    GameObject* arrow = GameObject::Create("Arrow", &root.transform());
    auto mesh = Mesh::Create("raid_arrow");
    const Color c(1.0f, 0.25f, 0.15f, 0.9f);
    const float y = 0.6f;
    // The shaft runs from z 11 to 14 and the head on to 17.5, all away from the object's origin,
    // so turning the object swings the arrow around the ship.
    mesh->AddFlatQuad({-0.8f, y, 11.0f}, {-0.8f, y, 14.0f}, {0.8f, y, 14.0f}, {0.8f, y, 11.0f}, c);
    mesh->AddFlatTriangle({-2.2f, y, 14.0f}, {0.0f, y, 17.5f}, {2.2f, y, 14.0f}, c);
    arrow->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.material = Material::Create(Color::White(), "raid_arrow");
        r.material->unlit = true;
    });
    root.AddComponent<ReCaptureTraceMarker>([&](ReCaptureTraceMarker& m) {
        m.arrowObject = arrow;
        // With these numbers a target along +x has angle 0 and gives yaw 90, and one along +z has
        // angle 90 and gives yaw 0.
        m.angleMultiplier = -1.0f;   // atan2(dz, dx) turned into the engine's yaw
        m.angleOffset = 90.0f;
    });
}

// A red pennant high over the raider.
void BuildMarker(GameObject& root) {
    GameObject* m = GameObject::Create("Pennant", &root.transform());
    m->transform().SetLocalPosition({0.0f, 16.0f, 0.0f});
    auto mesh = Mesh::Create("raid_marker");
    const Color c(1.0f, 0.2f, 0.1f);
    // Two triangles cross at right angles with their tips down, so when one is seen edge-on from
    // the side the other still shows.
    mesh->AddFlatTriangle({-1.5f, 3.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.5f, 3.0f, 0.0f}, c);
    mesh->AddFlatTriangle({0.0f, 3.0f, -1.5f}, {0.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 1.5f}, c);
    m->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.material = Material::Create(Color::White(), "raid_marker");
        r.material->unlit = true;
    });
}

// The name alone decides: if it is already registered, that template is returned and build is not
// used.
const Template* Ensure(const char* name, Template::Builder build) {
    if (const Template* t = Templates::Find(name)) return t;
    return &Templates::Register(name, std::move(build));
}

}  // namespace

const Template* Arrow() { return Ensure(kArrow, BuildArrow); }
const Template* RaiderMarker() { return Ensure(kRaiderMarker, BuildMarker); }

}  // namespace gw::RaidTemplates
