/*
 * Turns the global capture event into a reward. OnIslandCaptured walks the island list to see what
 * the beaten faction still holds and how many islands the player has, logs that number and opens
 * the reward window. CheckAllIslandsCaptured is a separate entry that opens the second window,
 * guarded by a stored flag.
 */
#include "game/islands/IslandCaptureRewardTrigger.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "game/ads/MyCustomAnalytics.h"
#include "game/ai/Faction.h"
#include "game/core/PlayerDataValueBool.h"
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

void IslandCaptureRewardTrigger::OnIslandCaptured(IslandCapturable* island) {
    if (!island) return;
    const Faction* own = island->faction.get();
    const Faction* player = IslandCapturable::PlayersFaction();
    bool last = true;
    int held = 0;
    for (IslandCapturable* other : IslandCapturable::worldIslandsList()) {
        const Faction* actual = other->GetActualFaction();
        // The captured island is left out of the test for the faction's last island, but it does
        // count in held, because its flag was written before the event. A fourth island therefore
        // logs "island_4".
        if (other != island && actual == own) last = false;
        if (actual == player) ++held;
    }
    MyCustomAnalytics::LogEvent(fmt::format("island_{0}", held));
    // Passing the faction does more than show its flag: the window then replaces the skill with
    // 15.
    if (IslandCaptureRewardWindow* w = window.get()) w->ShowReward(island->shipsSkill, last ? own : nullptr, 1);
}

void IslandCaptureRewardTrigger::CheckAllIslandsCaptured() {
    const Faction* player = IslandCapturable::PlayersFaction();
    for (IslandCapturable* i : IslandCapturable::worldIslandsList())
        if (i->GetActualFaction() != player) return;
    PlayerDataValueBool offered("rewarded_allislands");
    if (offered.value()) return;
    // Stored before the window opens, so later calls return above and the offer is not repeated.
    offered.SetValue(true);
    if (IslandCaptureRewardWindow* w = windowAllIslands.get()) w->ShowReward(allIslandsSkill, nullptr, allIslandsMultiplier);
}

}  // namespace gw
