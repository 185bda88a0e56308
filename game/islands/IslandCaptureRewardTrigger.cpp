#include "game/islands/IslandCaptureRewardTrigger.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "game/ads/MyCustomAnalytics.h"
#include "game/ai/Faction.h"
#include "game/core/PlayerDataValueBool.h"
#include "game/core/PlayerDataValueString.h"
#include "game/islands/IslandCaptureRewardWindow.h"
#include "game/islands/IslandCapturable.h"

namespace gw {

void IslandCaptureRewardTrigger::OnEnable() {
    token_ = IslandCapturable::onGlobalIslandCaptured().Subscribe([this](IslandCapturable* i) { OnIslandCaptured(i); });
}

void IslandCaptureRewardTrigger::OnDisable() {
    IslandCapturable::onGlobalIslandCaptured().Unsubscribe(token_);
    token_ = 0;
}

void IslandCaptureRewardTrigger::Start() {
    // A reward whose window was open when the last run ended is offered again; the
    // all-islands reward is due until it has been paid.
    if (IslandCaptureRewardWindow* w = window.get(); w && w->offered()) return;   // a capture at this start offered it
    PlayerDataValueString pending(kPendingKey, "");
    IslandCapturable* island = pending.value().empty() ? nullptr : IslandCapturable::GetIslandById(pending.value());
    if (island && island->IsCaptured()) OfferReward(island);
    else CheckAllIslandsCaptured();
}

void IslandCaptureRewardTrigger::OnIslandCaptured(IslandCapturable* island) {
    if (!island) return;
    int held = 0;
    for (IslandCapturable* other : IslandCapturable::worldIslandsList())
        if (other->GetActualFaction() == IslandCapturable::PlayersFaction()) ++held;
    MyCustomAnalytics::LogEvent(fmt::format("island_{0}", held));
    // Stored with the capture (which writes inside one transaction): the reward is owed
    // until it is paid, whenever the run ends.
    PlayerDataValueString(kPendingKey, "").SetValue(island->id);
    OfferReward(island);
}

void IslandCaptureRewardTrigger::OfferReward(IslandCapturable* island) {
    const Faction* own = island->faction.get();
    bool last = true;
    for (IslandCapturable* other : IslandCapturable::worldIslandsList())
        if (other != island && other->GetActualFaction() == own) last = false;
    IslandCaptureRewardWindow* w = window.get();
    if (!w) return;
    w->paidWith = [] { PlayerDataValueString(kPendingKey, "").SetValue(""); };
    w->ShowReward(island->shipsSkill, last ? own : nullptr, 1);
}

void IslandCaptureRewardTrigger::CheckAllIslandsCaptured() {
    const Faction* player = IslandCapturable::PlayersFaction();
    if (IslandCapturable::worldIslandsList().empty()) return;
    for (IslandCapturable* i : IslandCapturable::worldIslandsList())
        if (i->GetActualFaction() != player) return;
    if (PlayerDataValueBool("rewarded_allislands").value()) return;
    IslandCaptureRewardWindow* w = windowAllIslands.get();
    if (!w || w->offered()) return;
    // Counted as given once it is paid, so a run that ends with the window open offers it again.
    w->paidWith = [] { PlayerDataValueBool("rewarded_allislands").SetValue(true); };
    w->ShowReward(allIslandsSkill, nullptr, allIslandsMultiplier);
}

}  // namespace gw
