#pragma once
// CargoResourceList: the goods of one island's market, in the order the market shows them.
#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/CargoResource.h"

namespace gw {

struct ResourceInfo {
    CargoResource* resource = nullptr;   // the kind on sale
    int32_t costBuy = 6;                 // gold for one unit
    int32_t defaultCount = 100;          // the island's stock after each market refresh
    // What the island pays for one unit: costBuy / 1.25 in single precision, rounded down.
    int32_t costSell() const { return static_cast<int32_t>(static_cast<float>(costBuy) / 1.25f); }
};

struct CargoResourceList {
    std::string id;
    std::vector<ResourceInfo> resources;
};

}  // namespace gw
