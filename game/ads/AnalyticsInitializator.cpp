/*
 * Makes the run's analytics tracker once and logs a screen whenever a component with a screenId
 * starts. Start calls InitAnalytics first, so the tracker is in place before the first screen is
 * logged.
 */
#include "game/ads/AnalyticsInitializator.h"

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "game/ads/MyCustomAnalytics.h"

namespace gw {
namespace {
struct InitState {
    bool analytics_inited = false;
};
}  // namespace

bool AnalyticsInitializator::analytics_inited() { return RunState<InitState>().analytics_inited; }

void AnalyticsInitializator::Start() {
    InitAnalytics();
    if (!screenId.empty()) MyCustomAnalytics::LogScreen(screenId);
}

void AnalyticsInitializator::InitAnalytics() {
    InitState& s = RunState<InitState>();
    if (s.analytics_inited || !trackerTemplate) return;
    // Returns with the flag still unset, so a later component of the same run tries again.
    if (!MyCustomAnalytics::IsAnalyticsAllowed()) return;
    s.analytics_inited = true;
    const Template* t = trackerTemplate;
    SceneManager::BuildPersistent([t] { Instantiate(*t); });
    MyCustomAnalytics::InitAnalytics();
}

}  // namespace gw
