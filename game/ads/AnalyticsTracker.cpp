/*
 * Keeps a run-state list of the enabled trackers and passes screens and events on to the engine's
 * analytics service. Trackers join in OnEnable and leave in OnDisable, and FindAny picks from that
 * list. The sending methods look the service up at each call and do nothing when there is none.
 */
#include "game/ads/AnalyticsTracker.h"

#include <algorithm>
#include <vector>

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/services/Analytics.h"

namespace gw {
namespace {
struct TrackerList {
    std::vector<Ref<AnalyticsTracker>> live;
};
}  // namespace

void AnalyticsTracker::OnEnable() { RunState<TrackerList>().live.emplace_back(this); }

void AnalyticsTracker::OnDisable() {
    if (!RunContext::HasCurrent()) return;
    auto& v = RunState<TrackerList>().live;
    // Entries whose tracker no longer exists are dropped along with this one, so dead references
    // do not pile up.
    v.erase(std::remove_if(v.begin(), v.end(), [this](const Ref<AnalyticsTracker>& t) { return !t || t.get() == this; }),
            v.end());
}

AnalyticsTracker* AnalyticsTracker::FindAny() {
    for (const Ref<AnalyticsTracker>& t : RunState<TrackerList>().live)
        if (t) return t.get();
    return nullptr;
}

void AnalyticsTracker::RegisterTemplate() {
    // Makes repeated calls harmless: the template is registered only if the name is still free.
    if (Templates::Find(kTemplate)) return;
    Templates::Register(kTemplate, [](GameObject& root) { root.AddComponent<AnalyticsTracker>(); });
}

void AnalyticsTracker::SendScreen(const std::string& name) {
    if (IAnalyticsService* s = Analytics::Service()) s->SendScreen(name);
}

void AnalyticsTracker::SendEvent(const std::string& category, const std::string& action) {
    if (IAnalyticsService* s = Analytics::Service()) s->SendEvent(category, action, nullptr, nullptr);
}

void AnalyticsTracker::SendEvent(const std::string& category, const std::string& action, const std::string& label) {
    // A null pointer means that the part is absent, so an empty label still counts as given. The
    // pointer is to the caller's argument and is good only during the call.
    if (IAnalyticsService* s = Analytics::Service()) s->SendEvent(category, action, &label, nullptr);
}

void AnalyticsTracker::SendEvent(const std::string& category, const std::string& action, int64_t value) {
    if (IAnalyticsService* s = Analytics::Service()) s->SendEvent(category, action, nullptr, &value);
}

}  // namespace gw
