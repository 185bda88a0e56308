/*
 * Draws a cannon group's fire zone as a flat, see-through mesh. Create makes the object from a
 * template or from plain parts, Init then builds the mesh and places it, and SetHighlighted shows
 * or hides it.
 */
#include "game/combat/ShipFireZoneRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/SceneInfo.h"

namespace gw {

ShipFireZoneRenderer* ShipFireZoneRenderer::Create(const Vector3& position) {
    const Template* t = SceneInfo::instance() ? SceneInfo::instance()->fireZoneTemplate : nullptr;
    if (!t) t = Templates::Find(kTemplateName);
    if (t) {
        GameObject* go = Instantiate(*t, position, Quat::Identity());
        return go ? go->GetComponent<ShipFireZoneRenderer>() : nullptr;
    }
    GameObject* go = GameObject::CreateInactive("FireZone");
    go->transform().SetPosition(position);
    // The MeshRenderer is added before this component because Awake looks it up; without one, Init
    // and SetHighlighted do nothing visible.
    go->AddComponent<MeshRenderer>();
    auto* z = go->AddComponent<ShipFireZoneRenderer>();
    go->SetActive(true);
    return z;
}

void ShipFireZoneRenderer::Awake() {
    if (!mr) mr = GetComponent<MeshRenderer>();
    if (mr) mr->visible = false;
}

// The corners are local to the object and in the order of ShipCannonGroup's frustumPoints; yaw
// then turns them into the world.
void ShipFireZoneRenderer::Init(float yaw, float F, float nearDist, float W) {
    if (!mr) return;
    auto mesh = std::make_shared<Mesh>();
    const Vector3 right = Vec::Right, fwd = Vec::Forward, up = Vec::Up;
    const Vector3 v[4] = {
        -right * nearDist + fwd * F - right * W,   // 0 far-left
        -right * nearDist,                         // 1 near-left
        right * nearDist,                          // 2 near-right
        right * nearDist + fwd * F + right * W,    // 3 far-right
    };
    for (const Vector3& p : v) mesh->AddVertex(p, up, Color::White());
    // Two triangles share the diagonal from 0 to 2 and wind the same way, so both face the same
    // side.
    mesh->AddTriangle(0, 2, 1);
    mesh->AddTriangle(0, 3, 2);
    mesh->MarkChanged();
    mr->mesh = mesh;
    // A material that came with the template is kept.
    if (!mr->material) {
        mr->material = Material::Create(colourNormal, "fire_zone");
        mr->material->transparent = true;
        mr->material->unlit = true;
        mr->material->fog = false;
    }
    transform().SetRotation(Quat::Euler(0.0f, yaw, 0.0f));
    Vector3 p = transform().position();
    // The zone is computed at y 0; the drawing lies just above it.
    p.y = 0.1f;
    transform().SetPosition(p);
    SetHighlighted(highlighted_);
}

void ShipFireZoneRenderer::SetHighlighted(bool h) {
    highlighted_ = h;
    if (!mr) return;
    mr->OwnMaterial().color = h ? colourHL : colourNormal;
    mr->visible = h;
}

}  // namespace gw
