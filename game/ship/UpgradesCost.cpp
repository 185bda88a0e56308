/*
 * Finds the record that covers a step by walking the records and summing their counts, then prices
 * the step by its place in that record. A step outside the table gets an empty cost.
 */
#include "game/ship/UpgradesCost.h"

namespace gw {

namespace {
UpgradeLevelCost BuildCost(CargoResource* r1, int32_t a1, CargoResource* r2, int32_t a2) {
    UpgradeLevelCost cost;
    if (r2) cost.resourcesList.push_back(ResourceValue{r2, a2});
    else cost.goldAmount += a2;
    if (r1) cost.resourcesList.push_back(ResourceValue{r1, a1});
    else cost.goldAmount += a1;
    return cost;
}
}  // namespace

UpgradeLevelCost UpgradesCost::GetUpgradeCost(int32_t target) const {
    if (target < 0) return {};
    int32_t priced = 0;
    for (const UpgradeLevel& l : levels) {
        if (l.levelsCount >= 1) {
            if (target >= priced && target < priced + l.levelsCount) {
                // With records of 5 and 10 steps, target 7 falls in the second: k = 7 - 5 = 2.
                int32_t k = target - priced;
                return BuildCost(l.resource1, l.amount1 + k * l.delta1, l.resource2, l.amount2 + k * l.delta2);
            }
            priced += l.levelsCount;
        }
        if (priced > GetUpgradesLength() - 1 || priced > target) return {};
    }
    return {};
}

}  // namespace gw
