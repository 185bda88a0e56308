/*
 * Ties one on-screen button to whichever island's attack zone was last entered. The zone events
 * set or clear island and show or hide the button; LateUpdate then places it from the island's
 * anchor each frame while both exist. Pressing it passes the island's id and skill to
 * IslandBattleSettings and loads the attack scene.
 */
#include "game/islands/IslandAttackButton.h"

#include "engine/scene/SceneManager.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandBattleSettings.h"
#include "game/islands/IslandCapturable.h"
#include "game/ui/TransitionEffect.h"

namespace gw {

void IslandAttackButton::OnEnable() {
    follow.Measure(button.get());
    enterToken_ = SceneInfo::onAttackZoneEnter().Subscribe([this](IslandCapturable* i) {
        island = i;
        if (GameObject* b = button.get()) b->SetActive(true);
    });
    exitToken_ = SceneInfo::onAttackZoneExit().Subscribe([this](IslandCapturable*) {
        island = nullptr;
        if (GameObject* b = button.get()) b->SetActive(false);
    });
}

void IslandAttackButton::OnDisable() {
    SceneInfo::onAttackZoneEnter().Unsubscribe(enterToken_);
    SceneInfo::onAttackZoneExit().Unsubscribe(exitToken_);
    enterToken_ = exitToken_ = 0;
}

void IslandAttackButton::ShowAttackInterface() {
    IslandCapturable* i = island.get();
    if (!i) return;
    // Both values must be in run state before the scene loads, because the island object belongs
    // to the scene being left. The id also decides which stored flag receives the battle's result.
    IslandBattleSettings::SetIslandId(i->id);
    IslandBattleSettings::SetDefendersSkill(i->shipsSkill);
    // Everything held is written before the sea goes; the curtain hides the change of scene.
    SceneInfo::StoreVariables();
    TransitionEffect::ShowEffect([] { SceneManager::LoadScene("island_01"); });
}

void IslandAttackButton::LateUpdate() {
    GameObject* b = button.get();
    IslandCapturable* i = island.get();
    if (!i || !b) return;   // nothing to follow: the limits are measured when there is
    follow.Measure(b);
    const std::optional<Vector2> at = ScreenAnchorFollow::LocalPoint(*b, i->GetParkButtonPosition());
    if (!at) return;   // off screen: stay put
    Vector2 local = follow.SafePosition(*at);
    // Whole units keep the button from resting on fractions; halves go to the even neighbour, so
    // 10.5 becomes 10 and 11.5 becomes 12.
    local.x = Mathf::RoundHalfEven(local.x);
    local.y = Mathf::RoundHalfEven(local.y);
    b->transform().SetLocalPosition(Vector3(local.x, local.y, 0.0f));
}

}  // namespace gw
