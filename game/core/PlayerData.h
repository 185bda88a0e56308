#pragma once
// PlayerData: the thin facade over the store through which every stored value is written.
// Every write is flushed at once and announced with the key.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace gw {

class PlayerData {
public:
    static void SetInt(const std::string& key, int32_t value);              // store, flush, announce
    static int32_t GetInt(const std::string& key, int32_t defaultValue);    // stored or default
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static Event<const std::string&>& onValueChanged();                     // raised after every write
};

}  // namespace gw
