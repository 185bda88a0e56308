/*
 * Starts the advertising service and keeps its two start-up flags and the change event in run
 * state, so a new run begins with neither flag set.
 */
#include "game/ads/AdsConfig.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/services/Advertising.h"
#include "game/ads/AdsContent.h"

namespace gw {
namespace {
struct AdsConfigState {
    bool isAdInited = false;
    bool isBannerAdInited = false;
    Event<> onConfigChanged;
};
AdsConfigState& St() { return RunState<AdsConfigState>(); }
}  // namespace

std::vector<std::string> AdsConfig::TestDeviceIds() { return AdsContent::Get().testDevices; }

void AdsConfig::InitAds() {
    // A second AdsBanner starting in the same run leaves here, even if the service has yet to
    // answer.
    if (St().isAdInited) return;
    Log::Info("PRE Ad init");
    IAdsService& service = Advertising::Service();
    service.Initialize([](const InitializationStatus& status) {
        // The answer may arrive when no run is current and there is no state to write. For the
        // same reason the state is looked up inside the callback rather than captured.
        if (!RunContext::HasCurrent()) return;
        Log::Info("Ad inited: {0}", status.description);
        AdsConfigState& s = St();
        s.isAdInited = true;
        s.isBannerAdInited = true;
        s.onConfigChanged.Raise();
    });
    service.SetRequestConfiguration(RequestConfiguration{TestDeviceIds()});
    St().isAdInited = true;   // at once, before the service answers
}

bool AdsConfig::IsAdInited() { return St().isAdInited; }
bool AdsConfig::IsBannerAdInited() { return St().isBannerAdInited; }
Event<>& AdsConfig::onConfigChanged() { return St().onConfigChanged; }

}  // namespace gw
