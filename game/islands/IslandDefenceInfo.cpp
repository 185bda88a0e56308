/*
 * Feeds the defence panel from the scene hub's capture zone events. Entering a zone stores the
 * island, sets its stars and flag once and listens to its spawner for destroyed ships; each such
 * loss runs Refresh, which rewrites the name and counts from the spawner. A null zone means there
 * is nothing to show, so a refresh that finds none hides the panel.
 */
#include "game/islands/IslandDefenceInfo.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/ai/Faction.h"
#include "game/core/SceneInfo.h"
#include "game/customisation/PlayersFlagPreviewImages.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/IslandCapturable.h"
#include "game/localisation/LocalizedText.h"

namespace gw {

void IslandDefenceInfo::OnEnable() {
    Show(false);
    enterToken_ = SceneInfo::onCaptureZoneEnter().Subscribe([this](IslandCapturable* i) { OnEnter(i); });
    exitToken_ = SceneInfo::onCaptureZoneExit().Subscribe([this](IslandCapturable* i) { OnExit(i); });
}

void IslandDefenceInfo::OnDisable() {
    SceneInfo::onCaptureZoneEnter().Unsubscribe(enterToken_);
    SceneInfo::onCaptureZoneExit().Unsubscribe(exitToken_);
    enterToken_ = exitToken_ = 0;
    Unfollow();
    zone = nullptr;
}

void IslandDefenceInfo::Unfollow() {
    if (ActionGameSpawnDefenders* s = followed_.get()) s->onShipDestroyed.Unsubscribe(shipToken_);
    followed_ = nullptr;
    shipToken_ = 0;
}

void IslandDefenceInfo::Show(bool show) {
    if (GameObject* d = stateDisplay.get()) d->SetActive(show);
}

void IslandDefenceInfo::OnEnter(IslandCapturable* island) {
    if (!island) return;
    Unfollow();
    zone = island;
    if (ActionGameSpawnDefenders* s = island->GetDefendersSpawner()) {
        followed_ = s;
        shipToken_ = s->onShipDestroyed.Subscribe([this] { Refresh(); });
    }
    const int n = IslandCapturable::GetStarsCount(island->shipsSkill);
    // With n = 2, stars 0 and 1 are switched on and the rest off.
    for (size_t i = 0; i < stars.size(); ++i)
        if (GameObject* star = stars[i].get()) star->SetActive(static_cast<int>(i) < n);
    if (PlayersFlagPreviewImages* f = flag.get()) f->SetFaction(island->GetActualFaction());
    // Refresh comes after Show because it has the last word: with no defender alive it hides the
    // panel again.
    Show(true);
    Refresh();
}

void IslandDefenceInfo::OnExit(IslandCapturable* island) {
    if (!island || island != zone.get()) return;   // another island's zone
    zone = nullptr;
    Show(false);
}

void IslandDefenceInfo::Refresh() {
    IslandCapturable* island = zone.get();
    if (!island) {
        Show(false);
        return;
    }
    LocalizedText::Set(islandTitle.get(), island->IslandTitle);
    ActionGameSpawnDefenders* s = island->GetDefendersSpawner();
    if (!s || s->GetAliveDefendersCount() == 0) {
        // Ends the display as if the player had left: zone becomes null, so later losses find
        // nothing to refill.
        OnExit(island);
        return;
    }
    int32_t ships = 0, towers = 0;
    s->GetDefendersInfo(ships, towers);
    if (Text* t = shipsCount.get()) t->text = std::to_string(ships);
    if (Text* t = towersCount.get()) t->text = std::to_string(towers);
}

}  // namespace gw
