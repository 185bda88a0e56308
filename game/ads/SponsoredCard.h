#pragma once
// SponsoredCard: how the offline advertising provider's advertisement looks in this game: a
// full-screen "sponsored" card with a message, a countdown to the reward and a close button
// that ends it early without one (the back key does the same). It registers itself with the
// provider while enabled; the provider opens, counts down and closes it.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/services/OfflineAds.h"

namespace gw {

class GameObject;
class Text;

class SponsoredCard : public Component, public ISponsoredCard {
public:
    Ref<GameObject> card;          // the full-screen panel, shown while an advertisement plays
    Ref<Text> countdownText;       // "Reward in {0} s"
    Ref<GameObject> progressFill;  // scaled along x from 0 to 1 as the countdown runs; may be null

    void OnEnable() override;
    void OnDisable() override;

    void OpenCard(double seconds) override;
    void SetSecondsLeft(double seconds) override;
    void CloseCard() override;
    void CloseEarly();             // the close button and the back key: no reward

    bool isOpen() const;
    double secondsLeft() const { return left_; }

private:
    void ShowCountdown();
    double total_ = 0.0, left_ = 0.0;
    int shownSeconds_ = -1;
    EventToken languageToken_ = 0;
};

}  // namespace gw
