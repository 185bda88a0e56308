#pragma once
// AnalyticsInitializator: brings the analytics tracker into a scene. The first one of a run
// makes the tracker from its template (in the persistent scene, one for the whole run);
// every one, when it starts, has the facade find the tracker and reports its screen.
//
// The engine here keeps no usage statistics of its own, so there is nothing to switch off
// when it is created.
#include <string>

#include "engine/scene/Component.h"

namespace gw {

class Template;

class AnalyticsInitializator : public Component {
public:
    const Template* trackerTemplate = nullptr;   // the tracker (AnalyticsTracker::kTemplate)
    std::string screenId;                        // reported when the scene starts; empty: none

    void Start() override;
    void InitAnalytics();                        // make the run's tracker once, then the facade's lookup

    static bool analytics_inited();              // the run's tracker was made
};

}  // namespace gw
