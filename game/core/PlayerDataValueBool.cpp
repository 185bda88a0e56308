/*
 * Reads a boolean from its key once, serves it from a cache afterwards, and writes each new value
 * through to the store before raising onChanged.
 */
#include "game/core/PlayerDataValueBool.h"

#include "game/core/PlayerData.h"

namespace gw {

PlayerDataValueBool::PlayerDataValueBool(std::string storageName, std::function<void()> fn)
    : paramName(std::move(storageName)) {
    if (fn) onChanged.Subscribe(std::move(fn));
}

bool PlayerDataValueBool::value() {
    if (!isInited) {
        isInited = true;
        cached = PlayerData::GetInt(paramName, 0) == 1;
    }
    return cached;
}

void PlayerDataValueBool::SetValue(bool v) {
    // Cached first, so a listener told by the store already reads the new value.
    cached = v;
    isInited = true;
    PlayerData::SetInt(paramName, v ? 1 : 0);
    onChanged.Raise();
}

}  // namespace gw
