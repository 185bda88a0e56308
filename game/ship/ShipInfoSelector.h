#pragma once
// ShipInfoSelector: the ordered ship models, index = hull level.
#include <vector>

namespace gw {

class ShipInfo;
class ShipParams;

class ShipInfoSelector {
public:
    std::vector<const ShipInfo*> ships;

    // The model for a ship: its hull level clamped to the list; the first without params.
    const ShipInfo* GetShipInfo(const ShipParams* params) const;   // null only when the list is empty
    int GetShipsCount() const { return static_cast<int>(ships.size()); }
};

}  // namespace gw
