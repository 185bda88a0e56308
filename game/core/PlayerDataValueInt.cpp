/*
 * The first read loads the stored number, holds it to the range and caches it; later reads return
 * the cache. Writes refresh the cache and then go through PlayerData.
 */
#include "game/core/PlayerDataValueInt.h"

#include "engine/core/Log.h"
#include "game/core/PlayerData.h"

namespace gw {

PlayerDataValueInt::PlayerDataValueInt(std::string storageName, int32_t def, std::function<void()> fn)
    : paramName(std::move(storageName)), defaultValue(def) {
    if (fn) onChanged.Subscribe(std::move(fn));
}

int32_t PlayerDataValueInt::value() {
    if (!isInited) {
        isInited = true;
        cached = HeldToRange(paramName, PlayerData::GetInt(paramName, defaultValue), minValue, maxValue);
    }
    return cached;
}

int32_t HeldToRange(const std::string& key, int32_t stored, int32_t lo, int32_t hi) {
    if (stored >= lo && stored <= hi) return stored;
    // With a range of 0 to 100, a stored -5 reads as 0 and 250 as 100.
    const int32_t legal = stored < lo ? lo : hi;
    Log::Warning("Stored {0} = {1} is out of range; read as {2}", key, stored, legal);
    return legal;
}

void PlayerDataValueInt::SetValue(int32_t v) {
    // Cached first, because SetInt can announce the key before it returns and a listener may read
    // this value.
    cached = v;
    isInited = true;
    PlayerData::SetInt(paramName, v);
    onChanged.Raise();
}

}  // namespace gw
