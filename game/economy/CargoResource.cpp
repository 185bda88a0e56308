#include "game/economy/CargoResource.h"

#include "game/core/PlayerData.h"

namespace gw {

int32_t CargoResource::count() {
    if (!isInited) {
        isInited = true;
        cachedCount = PlayerData::GetInt(StorageKey(), 0);
    }
    return cachedCount;
}

void CargoResource::SetCount(int32_t v) {
    cachedCount = v;
    isInited = true;
    PlayerData::SetInt(StorageKey(), v);
    onChanged.Raise();
}

int32_t CargoResource::SummCount() {
    int32_t sum = count();
    for (CargoResource* r : additionalResources)
        if (r) sum += r->count();
    return sum;
}

void CargoResource::Inc(int32_t amount) { SetCount(count() + amount); }

bool CargoResource::Dec(int32_t amount) {
    int32_t c = count();
    if (c < amount) return false;
    SetCount(c - amount);
    return true;
}

}  // namespace gw
