#pragma once
// A stored wall-clock moment (whole local seconds, 64-bit) bound to one key: a deadline of a
// day-based timer (the daily reward, the wheel, the markets, a fishing ground, a rock zone).
// An old store's 32-bit value reads as it is. A deadline is held to its longest legal wait:
// read further away than `latest` allows (a clock set back, a value from a damaged store),
// it reads as the latest legal moment, is stored so, and says so in one log line, so no
// timer ever waits more than one normal wait.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace gw {

class PlayerDataValueTime {
public:
    // latest: the latest legal deadline at the moment of reading (now plus the longest wait);
    // none: any moment is legal.
    PlayerDataValueTime(std::string storageName, int64_t defaultValue, std::function<int64_t()> latest = {});
    int64_t value();                                 // cached moment, loaded (and held) on first read
    void SetValue(int64_t v);                        // cache, store, flush, raise both events

    Event<> onChanged;
    int64_t cached = 0;
    bool isInited = false;
    std::string paramName;
    int64_t defaultValue;
    std::function<int64_t()> latest;
};

}  // namespace gw
