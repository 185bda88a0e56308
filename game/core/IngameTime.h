#pragma once
// IngameTime: wall-clock moments in whole local seconds and the countdown text.
#include <cstdint>
#include <string>

namespace gw {

class IngameTime {
public:
    static int32_t Now();                      // local date and time, seconds since 1970-01-01 00:00
    static int32_t GetNearest12PM();           // the next local midnight
    static std::string ParseTime(int32_t s);   // "HH:MM" from an hour on, else "MM:SS"
};

}  // namespace gw
