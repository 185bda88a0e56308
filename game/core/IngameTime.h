#pragma once
// IngameTime: wall-clock moments in whole local seconds and the countdown text. Moments
// are 64-bit everywhere they are computed and stored, so the clocks run past 2038.
#include <cstdint>
#include <string>

namespace gw {

class IngameTime {
public:
    static int64_t Now();                      // local date and time, seconds since 1970-01-01 00:00
    static int64_t GetNearest12PM();           // the next local midnight
    static std::string ParseTime(int64_t s);   // "HH:MM" from an hour on, else "MM:SS"
    static float SecondsUntil(int64_t moment);   // moment - Now, as a countdown's float
};

}  // namespace gw
