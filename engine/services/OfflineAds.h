#pragma once
// OfflineAds: the advertising provider of this build. Nothing goes over the network: a
// rewarded advertisement is the game's own full-screen "sponsored" card (a view the game
// hands over, ISponsoredCard) with a countdown on real time. When the countdown ends the
// reward is granted and the card closes; closing the card earlier ends the advertisement
// with no reward. Settings make every load or every show fail, so each path a requester
// must handle can be played and tested:
//
//   GULLWAKE_ADS=ok | fail-load | fail-show     (the game's --ads option sets the same)
//
//   OfflineAds()                         the run's provider when it is this one, else null
//   settings.mode / loadSeconds / countdownSeconds
//   SetCard(component)                   the view that shows a card (an ISponsoredCard), or null
//   CloseShowing()                       the player closes the card early: no reward
//   IsShowing(), SecondsLeft()           a card is up, and how long until its reward
//
// A clock object in the persistent scene calls Tick each frame: loads answer after
// loadSeconds, a shown card counts down, callbacks are raised from there.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/Advertising.h"

namespace gw {

enum class OfflineAdsMode { Succeed, FailToLoad, FailToShow };

// "ok", "fail-load" or "fail-show"; false for anything else (out is left alone).
bool ParseOfflineAdsMode(const std::string& text, OfflineAdsMode& out);

struct OfflineAdsSettings {
    OfflineAdsMode mode = OfflineAdsMode::Succeed;
    double loadSeconds = 0.6;        // real seconds from LoadAd to its answer
    double countdownSeconds = 5.0;   // real seconds the card stays before the reward
    static OfflineAdsSettings FromEnvironment();   // mode from GULLWAKE_ADS (a bad value is logged, ok is kept)
};

// What shows an offline advertisement; the game builds it (texts, look, its close button).
class ISponsoredCard {
public:
    virtual ~ISponsoredCard() = default;
    virtual void OpenCard(double seconds) = 0;          // come up with the whole countdown
    virtual void SetSecondsLeft(double seconds) = 0;    // each frame while up
    virtual void CloseCard() = 0;                       // go away (reward or not)
};

class OfflineAdsService : public IAdsService {
public:
    explicit OfflineAdsService(OfflineAdsSettings s = {});
    ~OfflineAdsService() override;

    void Initialize(std::function<void(const InitializationStatus&)> done) override;
    void SetRequestConfiguration(const RequestConfiguration& config) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    OfflineAdsSettings& settings();
    void SetCard(Component* card);                   // must implement ISponsoredCard; null: no card
    Component* card() const;                         // may be null
    void CloseShowing();                             // early close of the card on screen
    bool IsShowing() const;
    double SecondsLeft() const;                      // 0 when nothing shows
    const RequestConfiguration& requestConfiguration() const;
    int initializeCount() const;                     // how often Initialize was called

    void Tick();                                     // the frame's work (called by the clock)

    struct Core;

private:
    void EnsureClock();
    std::shared_ptr<Core> core_;
};

OfflineAdsService* OfflineAds();   // the run's provider if it is the offline one, else null

}  // namespace gw
