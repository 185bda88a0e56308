/*
 * Tracks the teleport whose zone the ship is in and moves a button over it. The zone events set or
 * clear the teleport and switch the button; the render step and the press both read that one
 * reference and do nothing while it is null.
 */
#include "game/islands/IslandTeleportButton.h"

#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandTeleport.h"
#include "game/islands/WorldMapTeleport.h"

namespace gw {

void IslandTeleportButton::OnEnable() {
    follow.Measure(button.get());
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
    if (!t || !b) return;   // nothing to follow: the limits are measured when there is
    follow.Measure(b);
    const std::optional<Vector2> at = ScreenAnchorFollow::LocalPoint(*b, t->GetTeleportButtonPosition());
    if (!at) return;   // off screen: stay put
    const Vector2 local = follow.SafePosition(*at);
    const Vector3 now = b->transform().localPosition();
    // Covers half of the remaining way per render: towards a still target at x = 100 from 0 it
    // goes 50, 75, 87.5. The target's z is 0, so a depth offset fades in the same steps.
    b->transform().SetLocalPosition(now + (Vector3(local.x, local.y, 0.0f) - now) * 0.5f);
}

}  // namespace gw
