/*
 * The first read loads the moment and compares it with the limit computed then; later reads return
 * the cache without a new check. A write fills the cache before the store.
 */
#include "game/core/PlayerDataValueTime.h"

#include "engine/core/Log.h"
#include "game/core/PlayerData.h"

namespace gw {

PlayerDataValueTime::PlayerDataValueTime(std::string storageName, int64_t def, std::function<int64_t()> last)
    : paramName(std::move(storageName)), defaultValue(def), latest(std::move(last)) {}

int64_t PlayerDataValueTime::value() {
    if (!isInited) {
        isInited = true;
        cached = PlayerData::GetInt64(paramName, defaultValue);
        if (latest) {
            const int64_t legal = latest();
            // With now at 1000 and a limit of now + 86400, a stored 200000 becomes 87400, while
            // 50000 stays.
            if (cached > legal) {
                Log::Warning("Stored {0} = {1} is further away than its longest wait; read as {2}", paramName, cached,
                             legal);
                SetValue(legal);
            }
        }
    }
    return cached;
}

void PlayerDataValueTime::SetValue(int64_t v) {
    cached = v;
    isInited = true;
    PlayerData::SetInt64(paramName, v);
    onChanged.Raise();
}

}  // namespace gw
