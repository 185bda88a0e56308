/*
 * Picks the ship model that goes with a hull value.
 */
#include "game/ship/ShipInfoSelector.h"

#include <algorithm>

#include "game/ship/ShipParams.h"

namespace gw {

const ShipInfo* ShipInfoSelector::GetShipInfo(const ShipParams* params) const {
    if (ships.empty()) return nullptr;
    if (!params) return ships.front();
    // Five hull values share a model: 12 gives index 2, and 40 with four models is held to 3. The
    // empty check above keeps the upper bound from being -1.
    int i = std::clamp(params->Hull() / 5, 0, GetShipsCount() - 1);
    return ships[static_cast<size_t>(i)];
}

}  // namespace gw
