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
    // The legal range: a stored value outside it (a damaged or edited store) reads as the
    // nearest legal value, with a log line. The store keeps it until the next write.
    int32_t minValue = INT32_MIN, maxValue = INT32_MAX;
    PlayerDataValueInt& Range(int32_t lo, int32_t hi) {
        minValue = lo;
        maxValue = hi;
        return *this;
    }
};

// The one log line of a stored value read as the nearest legal one.
int32_t HeldToRange(const std::string& key, int32_t stored, int32_t lo, int32_t hi);

}  // namespace gw
