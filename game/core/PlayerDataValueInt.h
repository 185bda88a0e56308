#pragma once
// A stored integer bound to one key: loads on first read, caches, writes through.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace gw {

class PlayerDataValueInt {
public:
    PlayerDataValueInt(std::string storageName, int32_t defaultValue, std::function<void()> fn = {});
    int32_t value();                                 // cached value, loaded on first read
    void SetValue(int32_t v);                        // cache, store, flush, raise both events
    PlayerDataValueInt& operator=(int32_t v) {
        SetValue(v);
        return *this;
    }
    operator int32_t() { return value(); }

    Event<> onChanged;
    int32_t cached = 0;                              // the cached value (valid when isInited)
    bool isInited = false;
    std::string paramName;
    int32_t defaultValue;
};

}  // namespace gw
