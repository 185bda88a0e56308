#pragma once
// The persistent stock of one kind on one island, refilled lazily once per market refresh:
// a read after the market timer advanced the generation ("island_rc") resets it to the
// default stock.
#include <string>

#include "game/economy/CargoResourceCounter.h"

namespace gw {

class CargoResourceCounterIsland : public CargoResourceCounter {
public:
    CargoResourceCounterIsland(std::string islandId, ResourceInfo info);
    int32_t Value() override;
    void SetValue(int32_t v) override;

    std::string islandId;
    std::string StockKey() const;   // "icv_" + island + "_" + resource
    std::string TagKey() const;     // "ict_" + island + "_" + resource
};

}  // namespace gw
