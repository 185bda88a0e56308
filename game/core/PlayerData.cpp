#include "game/core/PlayerData.h"

#include "engine/core/RunContext.h"
#include "engine/storage/Storage.h"

namespace gw {
namespace {
struct PlayerDataState {
    Event<const std::string&> onValueChanged;
};
}  // namespace

void PlayerData::SetInt(const std::string& key, int32_t value) {
    KeyValueStore& s = Storage::Current();
    s.SetInt(key, value);
    s.Flush();
    RunState<PlayerDataState>().onValueChanged.Raise(key);
}

int32_t PlayerData::GetInt(const std::string& key, int32_t defaultValue) {
    return Storage::Current().GetInt(key, defaultValue);
}

void PlayerData::SetString(const std::string& key, const std::string& value) {
    KeyValueStore& s = Storage::Current();
    s.SetString(key, value);
    s.Flush();
    RunState<PlayerDataState>().onValueChanged.Raise(key);
}

std::string PlayerData::GetString(const std::string& key, const std::string& defaultValue) {
    return Storage::Current().GetString(key, defaultValue);
}

Event<const std::string&>& PlayerData::onValueChanged() { return RunState<PlayerDataState>().onValueChanged; }

}  // namespace gw
