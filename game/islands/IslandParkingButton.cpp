#include "game/islands/IslandParkingButton.h"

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

void IslandParkingButton::OnEnable() { follow.Measure(button.get()); }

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
    if (!i || !b) return;   // nothing to follow: the limits are measured when there is
    follow.Measure(b);
    const std::optional<Vector2> at = ScreenAnchorFollow::LocalPoint(*b, i->GetParkButtonPosition());
    if (!at) return;   // off screen: stay put
    const Vector2 local = follow.SafePosition(*at);
    const Vector3 now = b->transform().localPosition();
    b->transform().SetLocalPosition(Vec::Lerp(now, Vector3(local.x, local.y, 0.0f), 0.2f));
}

}  // namespace gw
