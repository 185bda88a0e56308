#include "game/islands/IslandTeleportButton.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandTeleport.h"
#include "game/islands/WorldMapTeleport.h"

namespace gw {

void IslandTeleportButton::OnEnable() {
    if (GameObject* holder = SceneInfo::level2DHolder())
        if (RectTransform* rt = holder->GetComponent<RectTransform>()) borders = rt->size() * 0.5f;
    enterToken_ = SceneInfo::onTeleportZoneEnter().Subscribe([this](IslandTeleport* t) {
        teleport = t;
        if (GameObject* b = button.get()) b->SetActive(t != nullptr);
    });
    exitToken_ = SceneInfo::onTeleportZoneExit().Subscribe([this](IslandTeleport* t) {
        if (t != teleport.get()) return;   // another teleport's zone: this one is still current
        teleport = nullptr;
        if (GameObject* b = button.get()) b->SetActive(false);
    });
}

void IslandTeleportButton::OnDisable() {
    SceneInfo::onTeleportZoneEnter().Unsubscribe(enterToken_);
    SceneInfo::onTeleportZoneExit().Unsubscribe(exitToken_);
    enterToken_ = exitToken_ = 0;
}

void IslandTeleportButton::ShowTeleportInterface() {
    IslandTeleport* t = teleport.get();
    if (WorldMapTeleport* m = map.get(); t && m) m->ShowTeleportInterface(t);
}

void IslandTeleportButton::OnBeforeRender() {
    IslandTeleport* t = teleport.get();
    GameObject* b = button.get();
    Camera* cam = Camera::main();
    if (!t || !b || !cam) return;
    const Vector3 p = cam->WorldToScreenPoint(t->GetTeleportButtonPosition());
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (p.x <= 0.0f || p.y <= 0.0f || p.x >= w || p.y >= h) return;   // off screen: stay put
    const Vector2 screen{Mathf::Clamp(p.x, 0.0f, w), Mathf::Clamp(p.y * (p.z >= 0.0f ? 1.0f : -1.0f), 0.0f, h)};
    Transform* parent = b->transform().parent();
    RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!parentRect) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*parentRect, screen, nullptr, local)) return;
    local.x = Mathf::Clamp(local.x, -borders.x, borders.x);
    local.y = Mathf::Clamp(local.y, -borders.y, borders.y);
    const Vector3 now = b->transform().localPosition();
    b->transform().SetLocalPosition(now + (Vector3(local.x, local.y, 0.0f) - now) * 0.5f);
}

}  // namespace gw
