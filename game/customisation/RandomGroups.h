#pragma once
// RandomGroups: a weighted random pick over a list of groups (the spawner's faction pick).
#include <vector>

#include "engine/core/Random.h"

namespace gw {

template <typename T>
class RandomGroups {
public:
    struct RandomGroup {
        float prob = 1.0f;   // weight
        T obj{};
        float s = 0.0f;      // running total, filled by each pick
    };

    std::vector<RandomGroup> groups;

    // The group whose running total first reaches S * u for u drawn in [0, 1]; the last if none.
    T GetRandom() { return Pick(Random::Value()); }

    // The same pick for a given u (the draw is separate so the rule can be checked exactly).
    T Pick(float u) {
        if (groups.empty()) return T{};
        float total = 0.0f;
        for (RandomGroup& g : groups) {
            total += g.prob;
            g.s = total;
        }
        for (const RandomGroup& g : groups)
            if (g.s >= total * u) return g.obj;
        return groups.back().obj;
    }
};

}  // namespace gw
