/*
 * Caches one stored string, loading it or its default on the first read and writing every set
 * through to its key.
 */
#include "game/core/PlayerDataValueString.h"

#include "game/core/PlayerData.h"

namespace gw {

PlayerDataValueString::PlayerDataValueString(std::string storageName, std::string def, std::function<void()> fn)
    : paramName(std::move(storageName)), defaultValue(std::move(def)) {
    if (fn) onChanged.Subscribe(std::move(fn));
}

// The reference points into the cache, so a later SetValue changes the text under a caller that
// kept it.
const std::string& PlayerDataValueString::value() {
    if (!isInited) {
        isInited = true;
        cached = PlayerData::GetString(paramName, defaultValue);
    }
    return cached;
}

void PlayerDataValueString::SetValue(const std::string& v) {
    cached = v;
    isInited = true;
    PlayerData::SetString(paramName, v);
    onChanged.Raise();
}

}  // namespace gw
