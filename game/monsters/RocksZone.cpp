/*
 * Turns a zone's index into a rock layout and two stored expiry times, which the getters compare
 * with the current time, so a fact lapses without any timer.
 */
#include "game/monsters/RocksZone.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/IngameTime.h"

namespace gw {

void RocksZone::Awake() {
    // Each holds for one refresh time at most.
    auto latest = [this] { return IngameTime::Now() + zoneRefreshTime; };
    visited_ = std::make_unique<PlayerDataValueTime>("rocks_lvt" + std::to_string(zoneIndex), 0, latest);
    killed_ = std::make_unique<PlayerDataValueTime>("rocks_mnstr" + std::to_string(zoneIndex), 0, latest);
    // Comes after the stored values are made, so a zone without layouts still remembers its facts.
    if (zoneLayouts.empty()) return;
    const size_t n = zoneLayouts.size();
    // The second modulo keeps negative indices in range: with 3 layouts, -1 gives 2 and 7 gives 1.
    const size_t i = static_cast<size_t>(((zoneIndex % static_cast<int32_t>(n)) + static_cast<int32_t>(n)) %
                                         static_cast<int32_t>(n));
    if (const Template* t = zoneLayouts[i]) layout_ = Instantiate(*t, &transform());
}

// False before Awake; set at 1000 with 3600, it holds through 4600 inclusive.
bool RocksZone::IsVisited() { return visited_ && visited_->value() >= IngameTime::Now(); }

void RocksZone::SetIsVisited(bool v) {
    if (visited_) visited_->SetValue(v ? IngameTime::Now() + zoneRefreshTime : 0);
}

bool RocksZone::IsMonsterKilled() { return killed_ && killed_->value() >= IngameTime::Now(); }

void RocksZone::SetIsMonsterKilled(bool k) {
    if (killed_) killed_->SetValue(k ? IngameTime::Now() + zoneRefreshTime : 0);
}

}  // namespace gw
