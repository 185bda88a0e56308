#pragma once
// AdsConfig: the advertising service's start-up and the state every advertising component
// shares. The service is started once per run (InitAds, called by AdsBanner when it
// starts); IsAdInited is set as soon as the start is asked for, IsBannerAdInited once the
// service answers, which also raises onConfigChanged.
//
// Rewarded advertisements are always allowed: no counter, timer or cap.
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace gw {

class AdsConfig {
public:
    static void InitAds();                        // start the service once; log "PRE Ad init"
    static bool IsAdInited();                     // the start was asked for
    static bool IsBannerAdInited();               // the service is ready
    static Event<>& onConfigChanged();            // the service finished its start-up
    static bool TryShowQuitInterface() { return false; }   // no custom quit interface: the game's own shows
    static std::vector<std::string> TestDeviceIds();       // the makers' devices, from data/ads.json
};

}  // namespace gw
