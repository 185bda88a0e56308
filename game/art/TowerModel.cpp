/*
 * Builds a gun tower from simple shapes as two meshes: a fixed body, and a gun on a turret object
 * of its own that can turn without the tower. The muzzle is a child of the turret and so follows
 * its turn. The returned parts give the caller these objects and the height.
 */
#include "game/art/TowerModel.h"

#include <cmath>

#include "engine/render/Material.h"
#include "game/art/ArtPalette.h"
#include "game/art/ArtShapes.h"

namespace gw {

TowerModelParts TowerArt::BuildTowerModel(Transform* parent) {
    TowerModelParts parts;
    GameObject* root = GameObject::Create("Tower", parent);
    parts.root = root;
    auto body = Mesh::Create("tower");
    // The ledge, battlements and turret follow from these sizes, but the heights of the door and
    // windows are fixed numbers to adjust by hand.
    const float h = 7.0f, r0 = 3.0f, r1 = 2.3f;
    ArtShapes::Cylinder(*body, {0, -1.0f, 0}, r0 + 0.4f, r0, 1.2f, 8, ArtPalette::Rock);          // footing
    ArtShapes::Cylinder(*body, {0, 0.2f, 0}, r0, r1, h, 8, ArtPalette::Stone);                     // the keep
    ArtShapes::Cylinder(*body, {0, 0.2f + h, 0}, r1 + 0.5f, r1 + 0.5f, 0.5f, 8, ArtPalette::Rock);  // ledge
    for (int i = 0; i < 8; ++i) {                                                                  // battlements
        float a = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.5f) / 8.0f;
        // The ledge ends at 0.2 + 7 + 0.5 = 7.7, and a block 0.9 high centred at 8.15 stands right
        // on it.
        Vector3 p(std::sin(a) * (r1 + 0.2f), h + 1.15f, std::cos(a) * (r1 + 0.2f));
        ArtShapes::Box(*body, p, {0.9f, 0.9f, 0.6f}, ArtPalette::Stone, Quat::Euler(0, a * Mathf::Rad2Deg, 0));
    }
    ArtShapes::Box(*body, {0, 1.2f, r0 - 0.05f}, {1.2f, 2.0f, 0.3f}, ArtPalette::WoodDark);         // door
    for (int i = 0; i < 3; ++i) {                                                                  // slit windows
        // Starting at 1 radian keeps the windows clear of the door's side, +z.
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / 3.0f + 1.0f;
        // The wall leans inwards; 2.58 is close to its radius at height 4.8, so the slits sit in
        // the surface.
        float rr = r0 - (r0 - r1) * 0.6f;
        ArtShapes::Box(*body, {std::sin(a) * rr, 4.8f, std::cos(a) * rr}, {0.35f, 0.9f, 0.3f}, ArtPalette::Iron,
                       Quat::Euler(0, a * Mathf::Rad2Deg, 0));
    }
    GameObject* bodyGo = GameObject::Create("Body", &root->transform());
    bodyGo->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = body;
        r.material = Material::Create(Color::White(), "tower");
    });

    GameObject* turret = GameObject::Create("Turret", &root->transform());
    // This is the ledge's top, on the tower's axis, so the gun turns about its own middle.
    turret->transform().SetLocalPosition({0, h + 0.7f, 0});
    auto gun = Mesh::Create("tower gun");
    ArtShapes::Cylinder(*gun, {0, 0, 0}, 1.3f, 1.2f, 0.4f, 8, ArtPalette::WoodDark);                 // platform
    ArtShapes::Box(*gun, {0, 0.7f, -0.2f}, {1.2f, 0.7f, 1.6f}, ArtPalette::Wood);                    // carriage
    ArtShapes::Spar(*gun, {0, 1.1f, -0.6f}, {0, 1.25f, 1.9f}, 0.28f, 6, ArtPalette::Iron);           // barrel
    turret->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = gun;
        r.material = Material::Create(Color::White(), "tower gun");
    });
    GameObject* muzzle = GameObject::Create("Muzzle", &turret->transform());
    // Just past the barrel's tip at z = 1.9, so the gun points along the turret's +z.
    muzzle->transform().SetLocalPosition({0, 1.25f, 2.0f});
    parts.turret = turret;
    parts.muzzle = muzzle;
    // The top of the battlements, 8.6; the barrel reaches higher.
    parts.height = h + 1.6f;
    return parts;
}

}  // namespace gw
