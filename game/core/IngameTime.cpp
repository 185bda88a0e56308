/*
 * Turns the device's local clock into whole seconds and a day boundary, and formats a number of
 * seconds as text.
 */
#include "game/core/IngameTime.h"

#include <fmt/format.h>

#include "engine/device/Device.h"

namespace gw {

int32_t IngameTime::Now() { return static_cast<int32_t>(Device::LocalNow()); }

int32_t IngameTime::GetNearest12PM() {
    int64_t now = Device::LocalNow();
    // Plain division would truncate -1 to day 0; the shifted form gives day -1, so the next
    // midnight is 0.
    int64_t day = now >= 0 ? now / 86400 : (now - 86399) / 86400;  // floor, for clocks before 1970
    return static_cast<int32_t>(day * 86400 + 86400);
}

std::string IngameTime::ParseTime(int32_t s) {
    int32_t m = (s / 60) % 60;
    if (s >= 3600) return fmt::format("{:02}:{:02}", s / 3600, m);
    return fmt::format("{:02}:{:02}", m, s % 60);
}

}  // namespace gw
