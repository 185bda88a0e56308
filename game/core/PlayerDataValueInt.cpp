/*
 * Caches one stored integer: the first read loads it or its default, and a set writes through,
 * then raises onChanged.
 */
#include "game/core/PlayerDataValueInt.h"

#include "game/core/PlayerData.h"

namespace gw {

PlayerDataValueInt::PlayerDataValueInt(std::string storageName, int32_t def, std::function<void()> fn)
    : paramName(std::move(storageName)), defaultValue(def) {
    if (fn) onChanged.Subscribe(std::move(fn));
}

int32_t PlayerDataValueInt::value() {
    if (!isInited) {
        isInited = true;
        // A default is only cached here, not written, so the key stays absent until SetValue.
        cached = PlayerData::GetInt(paramName, defaultValue);
    }
    return cached;
}

void PlayerDataValueInt::SetValue(int32_t v) {
    cached = v;
    isInited = true;
    PlayerData::SetInt(paramName, v);
    onChanged.Raise();
}

}  // namespace gw
