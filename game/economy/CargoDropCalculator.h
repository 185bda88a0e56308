#pragma once
// CargoDropCalculator: a loot table. A draw by ship level fixes each candidate's amount,
// then picks a level-dependent number of distinct candidates by weight; gold is one
// candidate among them.
#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/CargoResource.h"

namespace gw {

struct ResourceProbInfo {
    CargoResource* resource = nullptr;   // ignored for the gold entry
    float probStart = -1.0f;             // weight at level 0
    float probEnd = -1.0f;               // weight at maxLevel
    int32_t minCountStart = 0;           // amount bounds, the upper one excluded
    int32_t maxCountStart = 0;
    int32_t minCountEnd = 0;
    int32_t maxCountEnd = 0;
};

class CargoDropCalculator {
public:
    // The loot for a ship of level L; gold receives the gold amount (0 unless gold was drawn).
    std::vector<ResourceValue> GetResourcesByShipLvl(int32_t level, int32_t& gold) const;
    static int32_t IntLerp(int32_t min, int32_t max, float t);   // clamped interpolation, rounded half to even

    std::string id;
    int32_t maxLevel = 16;
    int32_t minCount = 1;
    int32_t maxCount = 3;
    ResourceProbInfo gold;
    std::vector<ResourceProbInfo> resources;

    struct PresortValues {
        float summ = 0;
        float prob = 0;
        int32_t amount = 0;
        CargoResource* resource = nullptr;
        bool isGold = false;
    };
};

}  // namespace gw
