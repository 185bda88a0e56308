/*
 * Draws loot in two stages: each entry first gets a weight and a rolled amount for the level, then
 * entries are picked by weight without putting them back. Gold competes with the cargo entries but
 * leaves through goldOut instead of the returned list.
 */
#include "game/economy/CargoDropCalculator.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace gw {

int32_t CargoDropCalculator::IntLerp(int32_t min, int32_t max, float t) {
    return Mathf::RoundToInt(Mathf::Lerp(static_cast<float>(min), static_cast<float>(max), t));
}

std::vector<ResourceValue> CargoDropCalculator::GetResourcesByShipLvl(int32_t level, int32_t& goldOut) const {
    goldOut = 0;
    float t = maxLevel != 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 1.0f;
    std::vector<PresortValues> candidates;
    candidates.reserve(resources.size() + 1);
    auto consider = [&](const ResourceProbInfo& e, bool isGold) {
        float weight = Mathf::Lerp(e.probStart, e.probEnd, t);
        int32_t lo = IntLerp(e.minCountStart, e.minCountEnd, t);
        int32_t hi = IntLerp(e.maxCountStart, e.maxCountEnd, t);
        int32_t amount = Random::Range(lo, hi);
        // An entry that rolls nothing is left out before the picking, so it can't use up a pick.
        if (amount <= 0) return;
        candidates.push_back({0.0f, weight, amount, isGold ? nullptr : e.resource, isGold});
    };
    consider(gold, true);
    for (const ResourceProbInfo& e : resources) consider(e, false);

    int32_t picks = std::min(static_cast<int32_t>(candidates.size()), IntLerp(minCount, maxCount, t));
    std::vector<ResourceValue> result;
    for (int32_t i = 0; i < picks; ++i) {
        float total = 0.0f;
        for (PresortValues& c : candidates) {
            total += c.prob;
            c.summ = total;
        }
        // With weights 2, 3 and 5 the running sums are 2, 5 and 10, so a roll of 4 takes the
        // second entry; the next round sums only 2 and 5, to 2 and 7.
        float r = Random::Range(0.0f, total);
        size_t chosen = 0;
        for (size_t k = 0; k < candidates.size(); ++k) {
            if (candidates[k].summ >= r) {
                chosen = k;
                break;
            }
        }
        // This reference points into candidates, so it must be read before the erase below.
        const PresortValues& c = candidates[chosen];
        if (c.isGold) goldOut = c.amount;
        else result.push_back({c.resource, c.amount});
        candidates.erase(candidates.begin() + static_cast<long>(chosen));
    }
    return result;
}

}  // namespace gw
