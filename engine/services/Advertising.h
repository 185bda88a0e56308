#pragma once
// Advertising: the call set the game needs of an advertising service, and the run's provider.
//
//   Advertising::Service()                     the run's provider (the offline one unless set)
//   Advertising::SetService(p)                 replace it (tests, another platform)
//   service.Initialize(done)                   start the service; done(status) once it is ready
//   service.SetRequestConfiguration(config)    test device identifiers for every later request
//   service.CreateRewardedAd(unitId)           a rewarded advertisement for an ad unit
//   ad->LoadAd(request)                        fetch it; onAdLoaded or onAdFailedToLoad follows
//   ad->IsLoaded()                             it can be shown
//   ad->Show()                                 put it on screen; onAdOpening or onAdFailedToShow,
//                                              then onUserEarnedReward (if watched) and onAdClosed
//   ad->Destroy()                              drop it: no callback comes after this
//
// Every call is made on the main thread and every callback arrives on it, during a frame,
// never inside the call that caused it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace gw {

struct AdError {
    std::string message;
    std::string GetMessage() const { return message; }
};

struct AdReward {
    double Amount = 0.0;
    std::string Type;
};

struct AdRequest {};   // an empty request: the provider decides what to show

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;   // devices that get test advertisements
};

struct InitializationStatus {
    std::string description;   // the provider's own words, for the log
};

class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    Event<> OnAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<const AdError&> OnAdFailedToShow;
    Event<const AdReward&> OnUserEarnedReward;
    Event<> OnAdClosed;
};

class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& config) = 0;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

namespace Advertising {
IAdsService& Service();                              // the run's provider, the offline one by default
void SetService(std::unique_ptr<IAdsService> s);     // null: back to a fresh offline provider
}  // namespace Advertising

}  // namespace gw
