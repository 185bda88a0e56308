#include "game/core/IngameTime.h"

#include <fmt/format.h>

#include "engine/device/Device.h"

namespace gw {

int64_t IngameTime::Now() { return Device::LocalNow(); }

int64_t IngameTime::GetNearest12PM() {
    const int64_t now = Device::LocalNow();
    const int64_t day = now >= 0 ? now / 86400 : (now - 86399) / 86400;  // floor, for clocks before 1970
    return day * 86400 + 86400;
}

std::string IngameTime::ParseTime(int64_t s) {
    const int64_t m = (s / 60) % 60;
    if (s >= 3600) return fmt::format("{:02}:{:02}", s / 3600, m);
    return fmt::format("{:02}:{:02}", m, s % 60);
}

// In floating point: no stored moment, however far, can overflow the difference.
float IngameTime::SecondsUntil(int64_t moment) {
    return static_cast<float>(static_cast<double>(moment) - static_cast<double>(Now()));
}

}  // namespace gw
