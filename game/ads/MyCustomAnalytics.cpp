/*
 * Reports go through one tracker reference kept per run: InitAnalytics looks a tracker up and
 * stores it, and the log calls forward to it. Nothing is sent until that lookup has succeeded, so
 * InitAnalytics has to come first. Outside a run there is no state to hold a tracker, and every
 * report is dropped.
 */
#include "game/ads/MyCustomAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AnalyticsTracker.h"

namespace gw {
namespace {
struct FacadeState {
    Ref<AnalyticsTracker> _analytics;
};
// Null outside a run, so callers must test the result before touching the state.
FacadeState* St() { return RunContext::HasCurrent() ? &RunState<FacadeState>() : nullptr; }
}  // namespace

AnalyticsTracker* MyCustomAnalytics::tracker() {
    FacadeState* s = St();
    return s ? s->_analytics.get() : nullptr;
}

void MyCustomAnalytics::InitAnalytics() {
    FacadeState* s = St();
    // The first tracker found is kept; a later call searches again only once that reference has
    // turned empty.
    if (!s || s->_analytics) return;
    if (AnalyticsTracker* t = AnalyticsTracker::FindAny()) {
        s->_analytics = t;
        Log::Info("Analytics: {0}", t->gameObject().name);
    }
}

void MyCustomAnalytics::LogScreen(const std::string& screenId) {
    AnalyticsTracker* t = tracker();
    if (!t) {
        Log::Info("Analytics is null!");   // development line (--verbose): the report is dropped
        return;
    }
    if (screenId.empty()) return;
    Log::Info("Log screen: {0}", screenId);
    t->SendScreen(screenId);
}

void MyCustomAnalytics::LogEvent(const std::string& eventId) {
    if (AnalyticsTracker* t = tracker()) t->SendEvent(eventId, "fire");
}

void MyCustomAnalytics::LogEvent(const std::string& eventId, const std::string& param, int64_t value) {
    if (AnalyticsTracker* t = tracker()) t->SendEvent(eventId, param, value);
}

void MyCustomAnalytics::LogEvent(const std::string& eventId, const std::string& param, const std::string& value) {
    if (AnalyticsTracker* t = tracker()) t->SendEvent(eventId, param, value);
}

}  // namespace gw
