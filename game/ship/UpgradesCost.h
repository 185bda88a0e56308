#pragma once
// UpgradesCost: the price of every upgrade step of one ship parameter (a data asset).
// Records price runs of consecutive steps: the k-th step of a record costs
// amount + k × delta of each of its two resources; an absent resource is paid in gold.
#include <cstdint>
#include <vector>

#include "game/economy/CargoResource.h"

namespace gw {

struct UpgradeLevel {
    int32_t levelsCount = 1;              // steps this record prices; below 1 prices none
    CargoResource* resource1 = nullptr;   // may be null: gold
    int32_t amount1 = 0, delta1 = 0;
    CargoResource* resource2 = nullptr;   // may be null: gold
    int32_t amount2 = 0, delta2 = 0;
};

struct UpgradeLevelCost {
    int32_t goldAmount = 0;
    std::vector<ResourceValue> resourcesList;   // (resource2, resource1) when both are present
    bool empty() const { return goldAmount == 0 && resourcesList.empty(); }
};

class UpgradesCost {
public:
    std::vector<UpgradeLevel> levels;

    static int32_t GetUpgradesLength() { return 75; }      // steps on sale per parameter
    UpgradeLevelCost GetUpgradeCost(int32_t targetIndex) const;   // price of step index -> index + 1
};

}  // namespace gw
