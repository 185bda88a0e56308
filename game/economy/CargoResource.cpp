#include "game/economy/CargoResource.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataValueInt.h"

namespace gw {

int32_t CargoResource::count() {
    if (!isInited) {
        isInited = true;
        cachedCount = HeldToRange(StorageKey(), PlayerData::GetInt(StorageKey(), 0), 0, INT32_MAX);   // a hold is never below empty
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
        if (r) sum = Mathf::AddSaturated(sum, r->count());
    return sum;
}

// Counts hold at the 32-bit ends: a full hold stays full instead of wrapping negative.
void CargoResource::Inc(int32_t amount) { SetCount(Mathf::AddSaturated(count(), amount)); }

bool CargoResource::Dec(int32_t amount) {
    int32_t c = count();
    if (c < amount) return false;
    const int64_t left = static_cast<int64_t>(c) - amount;   // a negative amount raises the count
    SetCount(static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX)));
    return true;
}

}  // namespace gw
