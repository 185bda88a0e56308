/*
 * Builds the advertisement canvas, the analytics object, the links row and the more-games button
 * from code, and wires their events together. Templates are registered before the components that
 * look them up are made. Clicks and back presses reach their target through a captured Ref that is
 * tested before each call, so a handler whose target is gone does nothing. Build also tunes the
 * offline provider and adds the advertisement's state to the scripted-play output, once per run
 * however many scenes call it.
 */
#include "game/templates/AdsTemplates.h"

#include <cmath>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/services/OfflineAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdsBanner.h"
#include "game/ads/AdsContent.h"
#include "game/ads/AnalyticsInitializator.h"
#include "game/ads/AnalyticsTracker.h"
#include "game/ads/ApplicationOpener.h"
#include "game/ads/BannerReward.h"
#include "game/ads/BtnRateGame.h"
#include "game/ads/ButtonMoreGames.h"
#include "game/ads/PrivacyTermsProcessor.h"
#include "game/ads/SponsoredCard.h"
#include "game/ads/SwitcherRateButton.h"
#include "game/art/ArtPalette.h"
#include "game/art/SpriteArt.h"
#include "game/debug/ScriptHooks.h"
#include "game/localisation/LocalizedText.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/BackButton.h"
#include "game/ui/ButtonClickSound.h"
#include "game/ui/TabletCanvasScaler.h"

namespace gw::AdsTemplates {
namespace {
constexpr int kAdsSortingOrder = 1100;   // above the screen transition (1000)
const Color kCard(0.04f, 0.1f, 0.17f, 1.0f);
const Color kStripe(0.98f, 0.78f, 0.22f, 1.0f);

// Kept in RunState, so the hook is added once per run although each scene's Build asks for it.
struct AdsHookSlot {
    bool added = false;
};

// The card's picture, painted once per run.
struct CardPicture {
    std::shared_ptr<Texture> texture;
};
const std::shared_ptr<Texture>& Picture() {
    CardPicture& c = RunState<CardPicture>();
    // Painted on the first call; later cards in the same run share the texture.
    if (!c.texture) c.texture = SpriteArt::GameIcon(192);
    return c.texture;
}

// A label from the language tables.
Text* Words(Transform* parent, const std::string& name, const std::string& key, int size, const UiAnchors& at,
            Vector2 box, Color colour = Color::White()) {
    Text* t = UiFactory::Label(parent, name, "", size, at, box, colour);
    // Words take no taps, so a touch on a label is left to what lies beneath it.
    t->raycastTarget = false;
    LocalizedText::Set(t, key);
    return t;
}

// One panel of the advertisement window: a box with a message and, for errors, Close.
GameObject* Panel(Transform* root, const std::string& name, const std::string& messageKey, bool closable,
                  BannerReward* banner) {
    Image* box = UiFactory::Panel(root, name, UiAnchors::Center(), {600, 260}, WindowTemplates::kBox,
                                  ProceduralSprites::RoundedRect(18));
    Words(&box->transform(), "Message", messageKey, 28, UiAnchors::Top({0, -30}), {540, 120});
    if (closable) {
        Button* close = WindowTemplates::AddButton(&box->transform(), "Close", "ads_close", UiAnchors::Bottom({0, 24}),
                                                   {220, 64}, WindowTemplates::kSecondary);
        // The button keeps a Ref, not the raw pointer, because the handler is stored and runs long
        // after this function has returned.
        Ref<BannerReward> ref(banner);
        close->onClick.Subscribe([ref] {
            if (ref) ref->CloseWindow();
        });
    } else {
        // Loading: three dots that swell in turn.
        for (int i = 0; i < 3; ++i) {
            // The dots stand 40 units apart about the middle: x is -40, 0 and 40.
            Image* dot = UiFactory::Panel(&box->transform(), "Dot" + std::to_string(i),
                                          UiAnchors::Bottom({-40.0f + 40.0f * static_cast<float>(i), 60}), {18, 18},
                                          kStripe, ProceduralSprites::Circle(32));
            dot->raycastTarget = false;
            auto clip = AnimationClip::Create("ads_dot", 1.2f, true);
            // Each dot starts 0.3 s after the one before: the peaks of 1.6 come at 0.3, 0.6 and
            // 0.9 s. The last dot is back at 1.0 at 0.6 + 0.6 = 1.2 s, just as the clip ends, so
            // the loop closes without a jump. The extra 0.01 keeps the first dot's second key off
            // the key at time 0.
            const float t = 0.3f * static_cast<float>(i);
            AnimationCurve pulse{{0.0f, 1.0f, Ease::InOutSine}, {t + 0.01f, 1.0f, Ease::InOutSine},
                                 {t + 0.3f, 1.6f, Ease::InOutSine}, {t + 0.6f, 1.0f, Ease::Linear}, {1.2f, 1.0f, Ease::Linear}};
            clip->Track("", AnimProperty::ScaleX, pulse).Track("", AnimProperty::ScaleY, pulse);
            auto controller = AnimatorController::Create();
            controller->State("Pulse", clip);
            dot->gameObject().AddComponent<Animator>([&](Animator& a) {
                a.controller = controller;
                // Unscaled time keeps the dots moving even when game time is slowed or stopped.
                a.useUnscaledTime = true;
            });
        }
    }
    // Panels start hidden; the caller stores the returned object in the banner's matching field.
    box->gameObject().SetActive(false);
    return &box->gameObject();
}

// The advertisement window: a dimmer over everything (taps stop here) and its three panels.
void BuildBannerReward(GameObject& root) {
    const AdsContent& ads = AdsContent::Get();
    // Anchors in opposite corners with no extra size make the window exactly as large as its
    // parent, so the dimmer leaves no gap at the edges.
    root.AddComponent<RectTransform>([](RectTransform& r) {
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
    });
    root.AddComponent<Image>([](Image& i) { i.color = WindowTemplates::kDim; });
    // The component comes before the panels because their Close buttons need a pointer to it; its
    // three panel fields are therefore filled in afterwards.
    BannerReward* banner = root.AddComponent<BannerReward>([&](BannerReward& b) {
        b.id_android = ads.unitAndroid;
        b.id_ios = ads.unitIos;
    });
    Transform* t = &root.transform();
    // Loading has no Close button, so on this panel the back key is the player's way out.
    banner->wnd_loading = Panel(t, "Loading", "ads_loading", false, banner);
    banner->wnd_error_loading = Panel(t, "ErrorLoad", "ads_error_load", true, banner);
    banner->wnd_error_show = Panel(t, "ErrorShow", "ads_error_show", true, banner);
    // The back key closes the window at any stage: no reward.
    Ref<BannerReward> ref(banner);
    root.AddComponent<BackButton>([](BackButton& b) { b.priority = BackPriority::Advert; })
        ->onBack.Subscribe([ref] {
            if (ref) ref->CloseWindow();
        });
}

SponsoredCard* BuildCard(Transform* canvas) {
    Image* card = UiFactory::Panel(canvas, "SponsoredCard", UiAnchors::Stretch(), {0, 0}, kCard);
    Transform* c = &card->transform();
    // Anchored along the whole top edge with no extra width, so it spans any screen and hangs 10
    // units down.
    Image* stripe = UiFactory::Panel(c, "Stripe", UiAnchors{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}}, {0, 10}, kStripe);
    stripe->raycastTarget = false;
    Words(c, "Sponsored", "ads_card_sponsored", 22, UiAnchors::TopLeft({40, -40}), {360, 36}, Color(1, 1, 1, 0.7f))
        ->alignment = TextAnchor::MiddleLeft;
    // One block about the middle, 390 units from the picture's top to the bar, so a wide
    // screen's low canvas (624 units at 21:9) keeps it clear of the skip button above.
    Image* icon = UiFactory::Panel(c, "Picture", UiAnchors::Center({0, 105}), {170, 170}, Color::White(),
                                   UiSprite{Picture()});
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    Words(c, "Title", "ads_card_title", 44, UiAnchors::Center({0, -20}), {1000, 60}, kStripe);
    Words(c, "Message", "ads_card_message", 26, UiAnchors::Center({0, -92}), {900, 80});
    Text* countdown = Words(c, "Countdown", "ads_card_countdown", 26, UiAnchors::Center({0, -158}), {600, 40});
    // The bar's lower edge is at -194 - 6 = -200 and the picture's upper edge at 105 + 85 = 190,
    // which makes the block's 390 units. On a canvas 624 high the picture starts 312 - 190 = 122
    // units below the top.
    Image* bar = UiFactory::Panel(c, "Bar", UiAnchors::Center({0, -194}), {600, 12}, Color(1, 1, 1, 0.15f),
                                  ProceduralSprites::RoundedRect(6));
    bar->raycastTarget = false;
    // The pivot is at the left end, so scaling the fill in x shortens it from the right.
    Image* fill = UiFactory::Panel(&bar->transform(), "Fill", UiAnchors{{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}}, {0, 0}, kStripe,
                                   ProceduralSprites::RoundedRect(6));
    fill->raycastTarget = false;
    Button* close = WindowTemplates::AddButton(c, "Close", "ads_card_skip", UiAnchors::TopRight({-30, -30}), {380, 60},
                                               WindowTemplates::kDanger);
    // Ten above the window's own back handler, so the two do not tie when the card is up over an
    // open window.
    card->gameObject().AddComponent<BackButton>([](BackButton& b) { b.priority = BackPriority::Advert + 10; });
    card->gameObject().SetActive(false);

    // The component sits on the canvas, not on the card: the card's object is switched off between
    // showings, and a component on it would be switched off too.
    SponsoredCard* view = canvas->gameObject().AddComponent<SponsoredCard>([&](SponsoredCard& s) {
        s.card = &card->gameObject();
        s.countdownText = countdown;
        s.progressFill = &fill->gameObject();
    });
    Ref<SponsoredCard> ref(view);
    close->onClick.Subscribe([ref] {
        if (ref) ref->CloseEarly();
    });
    // The back key takes the same path as the button, so both ways of leaving early are treated
    // alike.
    card->gameObject().GetComponent<BackButton>()->onBack.Subscribe([ref] {
        if (ref) ref->CloseEarly();
    });
    return view;
}

void AddStateFields() {
    AdsHookSlot& slot = RunState<AdsHookSlot>();
    if (slot.added) return;
    slot.added = true;
    // The hook outlives the scene that added it, so it captures nothing and looks up the provider
    // and the banner host anew on each call.
    Hooks().stateFields.push_back([](nlohmann::json& s) {
        nlohmann::json ad = nullptr;
        OfflineAdsService* offline = OfflineAds();
        // A card on show is reported ahead of the window, so the window's stage is looked at only
        // when no card is up.
        if (offline && offline->IsShowing()) {
            ad = "card";
            // Rounded to tenths: 3.14 becomes 31.4, then 31, then 3.1.
            s["ad_seconds_left"] = std::round(offline->SecondsLeft() * 10.0) / 10.0;
        } else if (AdsBanner* host = AdsBanner::instance()) {
            // The host may still hold a window that is switched off; such a window is not
            // reported.
            if (BannerReward* w = host->prevBanner.get(); w && w->isActiveAndEnabled()) {
                switch (w->shownWnd()) {
                    case BannerReward::WND_LOADING: ad = "loading"; break;
                    case BannerReward::WND_ERROR_LOAD: ad = "error_load"; break;
                    case BannerReward::WND_ERROR_SHOW: ad = "error_show"; break;
                    default: break;
                }
            }
        }
        // Written on each call, so the field is there as null when no advertisement is up.
        s["ad"] = ad;
    });
}
}  // namespace

AdsParts Build() {
    const AdsContent& ads = AdsContent::Get();
    // Without an offline provider there is nothing to tune, and the rest of the canvas is built
    // all the same.
    if (OfflineAdsService* offline = OfflineAds()) {
        offline->settings().loadSeconds = ads.loadSeconds;
        offline->settings().countdownSeconds = ads.countdownSeconds;
    }
    // Later scenes find the template already registered and leave it alone. This has to come
    // before the banner host below, which looks the template up by name.
    if (!Templates::Find(kBannerReward)) Templates::Register(kBannerReward, BuildBannerReward);
    // Width and height weigh equally in the scale: a 2560 by 1080 screen gives the square root of
    // 2 x 1.5, about 1.73, and so a canvas 1080 / 1.73 = 624 units high, the low case BuildCard
    // allows for.
    Canvas* canvas = UiFactory::MakeCanvas("Ads", {1280, 720}, 0.5f, kAdsSortingOrder);
    canvas->gameObject().AddComponent<TabletCanvasScaler>();
    WindowTemplates::Processor();   // the back key reaches the advertisement
    AdsParts p;
    p.card = BuildCard(&canvas->transform());
    p.banner = canvas->gameObject().AddComponent<AdsBanner>(
        [](AdsBanner& b) { b.bannerTemplate = Templates::Find(kBannerReward); });
    AddStateFields();
    return p;
}

void AddAnalytics(const char* screenId) {
    // Registered first, since the lookup below depends on it.
    AnalyticsTracker::RegisterTemplate();
    GameObject::Create("AnalyticsInitializator")->AddComponent<AnalyticsInitializator>([&](AnalyticsInitializator& a) {
        a.trackerTemplate = Templates::Find(AnalyticsTracker::kTemplate);
        // A null id is stored as an empty one, so callers may pass either.
        a.screenId = screenId ? screenId : "";
    });
}

void AddLinks(Transform* row) {
    const AdsContent& ads = AdsContent::Get();
    // The three buttons hang on the row's left end, middle and right end, so they spread out with
    // its width.
    Button* rate = WindowTemplates::AddButton(row, "Rate", "links_rate", UiAnchors::At({0.0f, 0.5f}, {0, 0}), {140, 48},
                                              WindowTemplates::kPrimary);
    Button* privacy = WindowTemplates::AddButton(row, "Privacy", "links_privacy", UiAnchors::Center(), {140, 48},
                                                 WindowTemplates::kSecondary);
    Button* terms = WindowTemplates::AddButton(row, "Terms", "links_terms", UiAnchors::At({1.0f, 0.5f}, {0, 0}), {140, 48},
                                               WindowTemplates::kSecondary);
    // The size and its upper limit are lowered together, so the words fit the small 140 by 48
    // buttons.
    for (Button* b : {rate, privacy, terms})
        if (Text* t = b->GetComponentInChildren<Text>(true)) t->fontSize = t->maxSize = 20;
    BtnRateGame* rater = rate->gameObject().AddComponent<BtnRateGame>();
    Ref<BtnRateGame> rateRef(rater);
    rate->onClick.Subscribe([rateRef] {
        if (rateRef) rateRef->RateGame();
    });
    // One processor on the row serves both links; only the address passed to it differs.
    PrivacyTermsProcessor* links = row->gameObject().AddComponent<PrivacyTermsProcessor>();
    Ref<PrivacyTermsProcessor> linksRef(links);
    // Copied into strings that the handlers keep, so a click does not depend on the content object
    // still being as it is now.
    const std::string privacyUrl = ads.privacy, termsUrl = ads.terms;
    privacy->onClick.Subscribe([linksRef, privacyUrl] {
        if (linksRef) linksRef->OpenURL(privacyUrl);
    });
    terms->onClick.Subscribe([linksRef, termsUrl] {
        if (linksRef) linksRef->OpenURL(termsUrl);
    });
    // Only the rate button is put under the switcher; privacy and terms are not in its list.
    row->gameObject().AddComponent<SwitcherRateButton>([&](SwitcherRateButton& s) { s.buttons = {&rate->gameObject()}; });
}

ButtonMoreGames* AddMoreGames(Transform* hud) {
    const AdsContent& ads = AdsContent::Get();
    GameObject* host = GameObject::Create("MoreGames", hud);
    host->AddComponent<RectTransform>([](RectTransform& r) {
        // Under the minimap's hint at the right edge, right of the bow gun's button, which on a
        // 21:9 screen (624 canvas units high) comes up to the hint.
        r.anchorMin = r.anchorMax = r.pivot = {1.0f, 1.0f};
        // Measured from the top right corner by the pivot: the button covers 16 to 140 units from
        // the right edge and 340 to 384 from the top.
        r.anchoredPosition = {-16.0f, -340.0f};
        r.sizeDelta = {124.0f, 44.0f};
    });
    // A glow behind the button that swells now and then while it is up; its end retires it.
    Image* glow = UiFactory::Panel(&host->transform(), "Glow", UiAnchors::Stretch(), {16, 16}, kStripe.WithAlpha(0.55f),
                                   ProceduralSprites::RoundedRect(20));
    // The glow is 16 units larger than the button both ways, and made before it so that it draws
    // behind. Taps on its rim are let through.
    glow->raycastTarget = false;
    const float len = ads.moreGamesAnimation;
    auto clip = AnimationClip::Create("more_games", len, false);
    // One swell takes 2π / 6, about 1.05 s. Height gets twice the factor of width because the glow
    // is wide and low: 140 x 0.06 is 8.4 units and 60 x 0.12 is 7.2, so it grows about evenly on
    // all sides.
    clip->Track("", AnimProperty::ScaleX, AnimationCurve::Function([](float t) { return 1.0f + 0.06f * std::sin(t * 6.0f); }, len))
        .Track("", AnimProperty::ScaleY, AnimationCurve::Function([](float t) { return 1.0f + 0.12f * std::sin(t * 6.0f); }, len))
        .Event(len, "ended");
    auto controller = AnimatorController::Create();
    controller->State("Bob", clip);
    Animator* anim = glow->gameObject().AddComponent<Animator>([&](Animator& a) { a.controller = controller; });
    Button* button = WindowTemplates::AddButton(&host->transform(), "Button", "links_more_games", UiAnchors::Stretch(),
                                                {0, 0}, Color(0.55f, 0.3f, 0.7f, 0.95f));
    ApplicationOpener* opener = host->AddComponent<ApplicationOpener>([&](ApplicationOpener& o) { o.idAndroid = ads.moreGamesPackage; });
    ButtonMoreGames* more = host->AddComponent<ButtonMoreGames>([&](ButtonMoreGames& m) {
        m.delayMin = ads.moreGamesDelayMin;
        m.delayMax = ads.moreGamesDelayMax;
        m.showAnimationOnce = ads.moreGamesOnce;
        m.button = &button->gameObject();
        m.animations = {&glow->gameObject()};
    });
    Ref<ButtonMoreGames> moreRef(more);
    Ref<ApplicationOpener> openerRef(opener);
    button->onClick.Subscribe([moreRef] {
        if (moreRef) moreRef->OnButtonClicked();
    });
    // The opener listens to ButtonMoreGames, not to the button itself, so that component handles a
    // click before the link opens.
    more->onClick.Subscribe([openerRef] {
        if (openerRef) openerRef->OpenUrl();
    });
    // The clip does not loop, and the event at its very end is what tells ButtonMoreGames that the
    // glow has finished.
    anim->onEvent.Subscribe([moreRef](const AnimationEvent& e) {
        if (moreRef && e.name == "ended") moreRef->OnAnimationEnded();
    });
    // Only the two children are hidden. The host stays active, so ButtonMoreGames on it can run
    // while nothing shows.
    button->gameObject().SetActive(false);
    glow->gameObject().SetActive(false);
    return more;
}

}  // namespace gw::AdsTemplates
