#include "game/islands/IslandParkingButton.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandCapturable.h"

namespace gw {

void IslandParkingButton::Awake() {
    // Subscribed for the button's whole life, so the zone is followed while it is hidden.
    enterToken_ = SceneInfo::onParkingZoneEnter().Subscribe([this](IslandCapturable* i) {
        island = i;
        if (GameObject* b = button.get()) b->SetActive(CanPark());
    });
    exitToken_ = SceneInfo::onParkingZoneExit().Subscribe([this](IslandCapturable*) {
        island = nullptr;
        if (GameObject* b = button.get()) b->SetActive(false);
    });
}

void IslandParkingButton::OnEnable() {
    if (GameObject* holder = SceneInfo::level2DHolder())
        if (RectTransform* rt = holder->GetComponent<RectTransform>()) borders = rt->size() * 0.5f;
}

void IslandParkingButton::OnDestroy() {
    SceneInfo::onParkingZoneEnter().Unsubscribe(enterToken_);
    SceneInfo::onParkingZoneExit().Unsubscribe(exitToken_);
    enterToken_ = exitToken_ = 0;
}

bool IslandParkingButton::CanPark() const {
    IslandCapturable* i = island.get();
    return i && !suppressed && i->GetActualFaction() == IslandCapturable::PlayersFaction();
}

void IslandParkingButton::ShowParkingInterface() {
    if (CanPark()) SceneInfo::ShowParkIslandMenu(island.get());
}

void IslandParkingButton::OnBeforeRender() {
    IslandCapturable* i = island.get();
    GameObject* b = button.get();
    if (b && b->activeSelf() != CanPark()) b->SetActive(CanPark());   // captured, lost, parked or left
    Camera* cam = Camera::main();
    if (!i || !b || !cam) return;
    const Vector3 sp = cam->WorldToScreenPoint(i->GetParkButtonPosition());
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (sp.x <= 0.0f || sp.y <= 0.0f || sp.x >= w || sp.y >= h) return;   // off screen: stay put
    Vector2 p{Mathf::Clamp(sp.x, 0.0f, w), Mathf::Clamp(sp.y * Mathf::Sign(sp.z), 0.0f, h)};
    Transform* parent = b->transform().parent();
    RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!parentRect) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*parentRect, p, nullptr, local)) return;
    local.x = Mathf::Clamp(local.x, -borders.x, borders.x);
    local.y = Mathf::Clamp(local.y, -borders.y, borders.y);
    const Vector3 now = b->transform().localPosition();
    b->transform().SetLocalPosition(Vec::Lerp(now, Vector3(local.x, local.y, 0.0f), 0.2f));
}

}  // namespace gw
