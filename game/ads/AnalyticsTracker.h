#pragma once
// AnalyticsTracker: the analytics service's tracker object, made once per run from its
// template by the first AnalyticsInitializator (in the persistent scene, so later scenes
// find the same one). It hands screen views and events to the run's analytics service
// (engine/services/Analytics: one JSON line each in analytics.jsonl beside the store).
// Enabled trackers are listed for the facade's lookup.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace gw {

class AnalyticsTracker : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SendScreen(const std::string& name);
    void SendEvent(const std::string& category, const std::string& action);
    void SendEvent(const std::string& category, const std::string& action, const std::string& label);
    void SendEvent(const std::string& category, const std::string& action, int64_t value);

    static AnalyticsTracker* FindAny();   // the first enabled tracker of the run, may be null
    static constexpr const char* kTemplate = "AnalyticsTracker";
    static void RegisterTemplate();       // the tracker's template, under kTemplate
};

}  // namespace gw
