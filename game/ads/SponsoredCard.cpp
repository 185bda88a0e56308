/*
 * Shows the provider's countdown on a card. The provider calls OpenCard, SetSecondsLeft and
 * CloseCard, while the player's early close goes back through the provider instead of hiding the
 * card directly.
 */
#include "game/ads/SponsoredCard.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/Texts.h"

namespace gw {

void SponsoredCard::OnEnable() {
    if (OfflineAdsService* ads = OfflineAds()) ads->SetCard(this);
    languageToken_ = Texts::onLanguageChanged().Subscribe([this] {
        // Forgetting the shown second forces the text to be written again in the new language.
        shownSeconds_ = -1;
        ShowCountdown();
    });
}

void SponsoredCard::OnDisable() {
    Texts::onLanguageChanged().Unsubscribe(languageToken_);
    languageToken_ = 0;
    // Only the registered card may unregister, so a card that has since taken its place is left
    // alone.
    if (OfflineAdsService* ads = OfflineAds(); ads && ads->card() == this) {
        ads->CloseShowing();   // a card that goes with its scene ends its advertisement
        ads->SetCard(nullptr);
    }
}

bool SponsoredCard::isOpen() const {
    GameObject* c = card.get();
    return c && c->activeSelf();
}

void SponsoredCard::OpenCard(double seconds) {
    total_ = left_ = seconds;
    shownSeconds_ = -1;
    if (GameObject* c = card.get()) {
        c->SetActive(true);
        c->transform().SetAsLastSibling();
    }
    ShowCountdown();
}

void SponsoredCard::SetSecondsLeft(double seconds) {
    left_ = seconds;
    ShowCountdown();
}

void SponsoredCard::CloseCard() {
    left_ = 0.0;
    if (GameObject* c = card.get()) c->SetActive(false);
}

void SponsoredCard::CloseEarly() {
    if (OfflineAdsService* ads = OfflineAds()) ads->CloseShowing();
}

void SponsoredCard::ShowCountdown() {
    if (GameObject* f = progressFill.get()) {
        // With a total of 5 and 2 seconds left the fill is 1 - 2/5 = 0.6; a total of zero counts
        // as complete and avoids the division.
        const float done = total_ > 0.0 ? static_cast<float>(1.0 - left_ / total_) : 1.0f;
        f->transform().SetLocalScale({Mathf::Clamp01(done), 1.0f, 1.0f});
    }
    // Rounds up, so 4.2 shows 5 and the last part second shows 1. The small subtraction keeps a
    // value just above 3 through rounding error from showing 4.
    const int secs = static_cast<int>(std::ceil(left_ - 1e-6));
    if (secs == shownSeconds_) return;
    shownSeconds_ = secs;
    if (Text* t = countdownText.get()) {
        std::string line = Texts::Get("ads_card_countdown");
        const size_t at = line.find("{0}");
        const std::string n = fmt::format("{0}", secs < 0 ? 0 : secs);
        // The number replaces the three characters of the placeholder; a translation without one
        // gets it appended after a space.
        t->text = at == std::string::npos ? line + " " + n : line.replace(at, 3, n);
    }
}

}  // namespace gw
