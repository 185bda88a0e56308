#pragma once
// MyCustomAnalytics: the one facade through which the game reports to analytics. Every
// report the game makes:
//
//   screen  the scene initializer's screenId      when the scene's AnalyticsInitializator starts
//   screen  "Parked"                              the island menu opens
//   screen  "GoToSea"                             the island menu is left
//   event   "island_{0}"  (islands now held)      a capture reward
//   event   "upgrade_{0}_{1}"  (hull, sail, ctrl, cnns, fish or none; the new level)
//                                                 a ship upgrade that reaches a new level
//
// Reports made before a tracker was found are dropped: events silently, screens with the
// warning "Analytics is null!". An event is category = id, action = "fire"; with a parameter
// it is category = id, action = the parameter, and a value (integer) or a label (text); the
// forms with two or three parameters send one event per parameter, in order.
#include <cstdint>
#include <string>

#include "engine/scene/Object.h"

namespace gw {

class AnalyticsTracker;

class MyCustomAnalytics {
public:
    static bool IsAnalyticsAllowed() { return true; }
    static void InitAnalytics();                  // find the run's tracker if none is known yet
    static AnalyticsTracker* tracker();           // the tracker in use, may be null

    static void LogScreen(const std::string& screenId);
    static void LogEvent(const std::string& eventId);
    static void LogEvent(const std::string& eventId, const std::string& param, int64_t value);
    static void LogEvent(const std::string& eventId, const std::string& param, const std::string& value);
    static void LogEvent(const std::string& eventId, const std::string& param, const char* value) {
        LogEvent(eventId, param, std::string(value ? value : ""));
    }
    template <typename A, typename B>
    static void LogEvent(const std::string& eventId, const std::string& p1, const A& v1, const std::string& p2,
                         const B& v2) {
        LogEvent(eventId, p1, v1);
        LogEvent(eventId, p2, v2);
    }
    static void LogEvent(const std::string& eventId, const std::string& p1, const std::string& v1, const std::string& p2,
                         int64_t v2, const std::string& p3, int64_t v3) {
        LogEvent(eventId, p1, v1);
        LogEvent(eventId, p2, v2);
        LogEvent(eventId, p3, v3);
    }
    static void LogEventStart() {}                // no effect
};

}  // namespace gw
