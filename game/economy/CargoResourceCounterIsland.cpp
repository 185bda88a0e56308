#include "game/economy/CargoResourceCounterIsland.h"

#include "game/core/PlayerData.h"

namespace gw {

namespace {
// The market refresh generation, advanced by the market timer.
constexpr const char* kGenerationKey = "island_rc";
}  // namespace

CargoResourceCounterIsland::CargoResourceCounterIsland(std::string id, ResourceInfo info)
    : CargoResourceCounter(info), islandId(std::move(id)) {}

std::string CargoResourceCounterIsland::StockKey() const {
    return "icv_" + islandId + "_" + (resourceInfo.resource ? resourceInfo.resource->id : std::string());
}
std::string CargoResourceCounterIsland::TagKey() const {
    return "ict_" + islandId + "_" + (resourceInfo.resource ? resourceInfo.resource->id : std::string());
}

int32_t CargoResourceCounterIsland::Value() {
    int32_t tag = PlayerData::GetInt(TagKey(), 0);
    int32_t generation = PlayerData::GetInt(kGenerationKey, 0);
    if (tag == generation) return PlayerData::GetInt(StockKey(), 0);
    PlayerData::Batch batch;   // a refilled stock and its tag: a crash between them must not mix generations
    PlayerData::SetInt(TagKey(), generation);
    PlayerData::SetInt(StockKey(), resourceInfo.defaultCount);
    return resourceInfo.defaultCount;
}

void CargoResourceCounterIsland::SetValue(int32_t v) { PlayerData::SetInt(StockKey(), v); }

}  // namespace gw
