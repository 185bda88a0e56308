/*
 * Builds the daily reward window with its bonus dialog, the prize wheel, the two HUD buttons that
 * open them and the two capture reward windows, then connects them by events. Build and
 * BuildCaptureRewards lay out the widgets, hand pointers to them to the game components and return
 * the parts. The helper structs BonusOffer, DailyTake and WheelView hold what several callbacks
 * share; the callbacks own them through shared pointers, and they refer to scene objects through
 * Ref, which they test before use. Order matters inside Build: icons are registered before they
 * are looked up, and the HUD buttons and the daily component exist before the later blocks that
 * use them.
 */
#include "game/templates/RewardTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/ShowBannerWParams.h"
#include "game/art/SpriteArt.h"
#include "game/art/Sounds.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayersResources.h"
#include "game/core/Purchase.h"
#include "game/customisation/PlayersFlagPreviewImages.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/ParamInterfaceCostLine.h"
#include "game/islands/IslandCaptureRewardTrigger.h"
#include "game/islands/IslandCaptureRewardWindow.h"
#include "game/localisation/LocalizedText.h"
#include "game/rewards/DailyRewardBulb.h"
#include "game/rewards/DailyRewardButton.h"
#include "game/rewards/DailyRewardItem.h"
#include "game/rewards/DailyRewardTrigger.h"
#include "game/rewards/DailyRewardWindow.h"
#include "game/rewards/RewardBurst.h"
#include "game/rewards/RewardsStars.h"
#include "game/rewards/RewardsContent.h"
#include "game/rewards/RouletteBoard.h"
#include "game/rewards/RouletteFlare.h"
#include "game/rewards/RouletteSegment.h"
#include "game/rewards/RouletteTrigger.h"
#include "game/rewards/WheelDelayedRotation.h"
#include "game/templates/FlagPreviewTemplates.h"
#include "game/templates/IslandMenuTemplates.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/ButtonClickSound.h"
#include "game/ui/Icons.h"
#include "game/ui/PopupWindow.h"

namespace gw::RewardTemplates {
namespace {

const Color kCard(0.12f, 0.22f, 0.34f, 1.0f);
using WindowTemplates::kGold;   // one gold for every window
const Color kDim(0.72f, 0.8f, 0.88f);

// Takes the texture by value and moves it in, so the sprite shares ownership of it; the sprite's
// other fields keep their defaults.
UiSprite Sprite(std::shared_ptr<Texture> t) {
    UiSprite s;
    s.texture = std::move(t);
    return s;
}

using WindowTemplates::AddLabel;

// A decorative image: it takes no raycasts, so a tap on an icon reaches the button or panel under
// it, and it keeps its proportions when the box has another shape.
Image* Picture(Transform* parent, const std::string& name, const UiAnchors& at, Vector2 size, const UiSprite& sprite,
               Color c = Color::White()) {
    Image* i = UiFactory::Panel(parent, name, at, size, c, sprite);
    i->raycastTarget = false;
    i->preserveAspect = true;
    return i;
}

// Children keep their own height because the group does not stretch them across the row. Callers
// that do not know the width of their content pass a small one and switch on fitContent
// afterwards.
RectTransform* Row(Transform* parent, const std::string& name, const UiAnchors& at, Vector2 size, float spacing) {
    RectTransform* r = UiFactory::Element(parent, name, at, size);
    r->gameObject().AddComponent<LayoutGroup>([&](LayoutGroup& l) {
        l.direction = LayoutGroup::Direction::Horizontal;
        l.spacing = spacing;
        l.expandCrossAxis = false;
    });
    return r;
}

// A lamp of the thirty-day cycle.
void Bulb(GameObject& root) {
    root.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = {22, 22}; });
    Transform* t = &root.transform();
    Image* off = Picture(t, "Off", UiAnchors::Stretch(), {0, 0}, ProceduralSprites::Circle(32), Color(0.3f, 0.34f, 0.4f, 1.0f));
    Image* on = Picture(t, "On", UiAnchors::Stretch(), {0, 0}, ProceduralSprites::Circle(32), Color(1.0f, 0.82f, 0.3f, 1.0f));
    // The lamp is two circles of the same size in one place, grey and gold; the component gets
    // both objects to switch between them.
    root.AddComponent<DailyRewardBulb>([&](DailyRewardBulb& b) {
        b.stateOff = &off->gameObject();
        b.stateOn = &on->gameObject();
    });
}

// One day's card: its number, the reward, and the looks of a day taken, today and ahead.
DailyRewardItem* DayCard(Transform* parent, int day) {
    Image* back = UiFactory::Panel(parent, "Day" + std::to_string(day), UiAnchors::TopLeft(), {112, 176}, kCard,
                                   ProceduralSprites::RoundedRect(12));
    back->raycastTarget = false;
    Transform* t = &back->transform();
    // Siblings are drawn in the order they are made, so the glow lies over the card's back and
    // under the face. With stretched anchors the size is a difference from the parent: the glow is
    // 122 x 186 and the face 106 x 170, which leaves a rim of 8 units on each side to show for
    // today.
    Image* glow = UiFactory::Panel(t, "Today", UiAnchors::Stretch(), {10, 10}, Color(1.0f, 0.8f, 0.25f, 0.9f),
                                   ProceduralSprites::RoundedRect(14));
    glow->raycastTarget = false;
    Image* face = UiFactory::Panel(t, "Face", UiAnchors::Stretch(), {-6, -6}, kCard, ProceduralSprites::RoundedRect(10));
    face->raycastTarget = false;
    Transform* f = &face->transform();
    AddLabel(f, "DayLabel", "daily_day", 18, UiAnchors::Top({0, -6}), {100, 24}, kDim);
    UiFactory::Label(f, "DayNumber", std::to_string(day), 24, UiAnchors::Top({0, -30}), {100, 28}, Color::White());
    Image* icon = Picture(f, "Icon", UiAnchors::Center({0, -6}), {56, 56}, {});
    Text* amount = UiFactory::Label(f, "Amount", "", 22, UiAnchors::Bottom({0, 28}), {104, 28}, kGold);
    Text* today = AddLabel(f, "TodayLabel", "daily_today", 16, UiAnchors::Bottom({0, 6}), {104, 20}, Color(1.0f, 0.9f, 0.55f));
    // The two veils come after the labels and the icon so that they darken them: a light one for
    // days ahead, and a heavier one with the check mark for days taken.
    Image* future = UiFactory::Panel(f, "Ahead", UiAnchors::Stretch(), {0, 0}, Color(0.02f, 0.05f, 0.1f, 0.25f),
                                     ProceduralSprites::RoundedRect(10));
    future->raycastTarget = false;
    Image* taken = UiFactory::Panel(f, "Taken", UiAnchors::Stretch(), {0, 0}, Color(0.02f, 0.05f, 0.1f, 0.6f),
                                    ProceduralSprites::RoundedRect(10));
    taken->raycastTarget = false;
    Picture(&taken->transform(), "Check", UiAnchors::Center(), {54, 54}, Icons::Find(kCheck));
    // Today has two objects to switch, the glow behind the face and the label on it, while the
    // other two states have one veil each.
    auto* item = back->gameObject().AddComponent<DailyRewardItem>([&](DailyRewardItem& i) {
        i.icon = icon;
        i.amount = amount;
        i.stateRecieved = &taken->gameObject();
        i.stateCurrent = {&glow->gameObject(), &today->gameObject()};
        i.stateFuture = &future->gameObject();
    });
    // Taking the reward: the card swells twice.
    Ref<GameObject> card(&back->gameObject());
    // The callback keeps a Ref, not the pointer, and does nothing once the card is gone. Four
    // ping-pong passes are two swells, out and back, and last 4 x 0.18 = 0.72 seconds; unscaled
    // time keeps them running while the game's time is stopped.
    item->onMarkAnimation.Subscribe([card] {
        if (GameObject* c = card.get()) Tweens::ScaleTo(c->transform(), Vector3(1.12f, 1.12f, 1.0f), 0.18f).Loops(4, TweenLoop::PingPong).Unscaled();
    });
    // Puts the card into a definite state from the start, instead of showing the glow and both
    // veils together.
    item->SetState(DailyRewardItem::STATE_FUTURE);
    return item;
}

// The segment of the wheel: the prize's icon and amount towards the rim, two lights on its
// edges, the burst and the prize animation.
void Segment(GameObject& root, float radius, int segments) {
    // The root is as large as the whole wheel, so its centre is the wheel's centre and turning the
    // root carries its contents round to their place. The offsets below are measured from that
    // centre: at radius 185 the icon sits about 139 units up and the amount about 100.
    root.AddComponent<RectTransform>([&](RectTransform& r) { r.sizeDelta = {radius * 2.0f, radius * 2.0f}; });
    Transform* t = &root.transform();
    // The amount runs across the segment, so it sits where the segment is wide enough for "x1000".
    Image* icon = Picture(t, "Icon", UiAnchors::Center({0, radius * 0.75f}), {46, 46}, {});
    Text* amount = UiFactory::Label(t, "Amount", "", 20, UiAnchors::Center({0, radius * 0.54f}), {90, 28}, Color::White());
    Image* ring = Picture(t, "Burst", UiAnchors::Center({0, radius * 0.75f}), {104, 104}, ProceduralSprites::Ring(128, 10));
    // Hidden until the burst is played, or the ring would be seen around every prize icon.
    ring->gameObject().SetActive(false);
    auto* burst = ring->gameObject().AddComponent<RewardBurst>([&](RewardBurst& b) { b.image = ring; });
    const UiSprite red = Sprite(SpriteArt::Lamp(Color(1.0f, 0.3f, 0.22f, 1.0f), 32));
    const UiSprite blue = Sprite(SpriteArt::Lamp(Color(0.35f, 0.7f, 1.0f, 1.0f), 32));
    std::vector<Ref<RouletteFlare>> flares;
    // Half the angle of one segment, in radians: a full turn is 2 PI, so a segment takes 2 PI /
    // segments. The count must be at least 1.
    const float half = Mathf::PI / static_cast<float>(segments);
    for (int side = 0; side < 2; ++side) {
        // The lights stand a quarter of a segment either side of its middle, which spaces them
        // evenly round the whole wheel. With 8 segments a segment is 45 degrees and the lights are
        // at -11.25 and +11.25: 22.5 degrees apart, and again 22.5 from the neighbour's nearest
        // light.
        const float a = side == 0 ? -half * 0.5f : half * 0.5f;   // two lights a segment, none shared with the next
        // The angle is measured from straight up, so sine gives x and cosine gives y. At 0.93 of
        // the radius the lights stay just inside the rim.
        Image* light = Picture(t, "Flare" + std::to_string(side),
                               UiAnchors::Center({std::sin(a) * radius * 0.93f, std::cos(a) * radius * 0.93f}), {16, 16}, red);
        flares.emplace_back(light->gameObject().AddComponent<RouletteFlare>([&](RouletteFlare& f) {
            f.image = light;
            f.red = red;
            f.blue = blue;
        }));
    }
    // The prize animation: the icon swells and settles, then says it is done.
    auto clip = AnimationClip::Create("segment_recieve", 1.2f);
    // Each key is time, scale and easing. The last key is at 1.2 seconds with scale 1, the clip's
    // full length, so the icon ends at its normal size just when the "done" event fires; a change
    // of the length has to move all three together.
    AnimationCurve pulse{{0.0f, 1.0f, Ease::OutQuad}, {0.35f, 1.5f, Ease::InOutSine}, {0.8f, 1.25f, Ease::InOutSine},
                         {1.2f, 1.0f, Ease::Linear}};
    // The tracks find their target by the child's name, so "Icon" must stay the name given to the
    // picture above. X and Y share one curve to keep the icon's proportions.
    clip->Track("Icon", AnimProperty::ScaleX, pulse).Track("Icon", AnimProperty::ScaleY, pulse).Event(1.2f, "done");
    auto controller = AnimatorController::Create();
    // The idle clip has no tracks and loops, so the segment rests in it until the "recieve"
    // trigger is set. The spelling is part of the key: state, trigger and transition must agree on
    // it.
    controller->State("idle", AnimationClip::Create("segment_idle", 1.0f, true)).State("recieve", clip).Trigger("recieve");
    // No blending: the swelling starts at once from its first key.
    controller->Transition("idle", "recieve").If("recieve").Duration(0.0f);
    root.AddComponent<Animator>([&](Animator& a) {
        a.controller = controller;
        a.useUnscaledTime = true;
    });
    root.AddComponent<RouletteSegment>([&](RouletteSegment& s) {
        s.icon = icon;
        s.textAmount = amount;
        s.flares = flares;
        s.psStartRecieve = burst;
    });
}

// The bonus window of the 15th and 30th day: the preview of the list and its one payment.
struct BonusOffer {
    // The three Refs are filled in by Build after both windows exist.
    Ref<DailyRewardWindow> daily;
    Ref<PopupWindow> bonus;
    Ref<Text> text;
    void Offer(int multiplier, const char* key) {
        // Without either window there is nothing to offer, so the list is left as it was.
        if (!daily || !bonus) return;
        // The list is filled before the window is shown, so it never appears with the lines of the
        // previous offer.
        daily->FillDRewards(multiplier);
        if (Text* t = text.get())
            if (auto* l = t->GetComponent<LocalizedText>()) {
                // One window serves both days, so its text changes key with each offer; Localize
                // puts the new wording on screen, since setting the key is just an assignment.
                l->LocalizationKey = key;
                l->Localize();
            }
        bonus->ShowIfHidden();
    }
    // Pays first and hides afterwards. The two steps are guarded separately, so a missing window
    // does not hold back the payment.
    void Take() {
        if (daily) daily->RecieveWeeklyReward();
        if (bonus) bonus->HideWindow();
    }
};

// The wheel's buttons and the HUD's marks, following the wheel and its daily trigger.
struct WheelView {
    // Spin and Stop occupy the same place in the window, so the methods below show at most one of
    // them at a time.
    Ref<Button> spin, stop;
    Ref<GameObject> readyDot;
    std::vector<Ref<GameObject>> counting;   // shown while the next free spin is counted down
    Ref<RouletteBoard> board;
    Ref<RouletteTrigger> trigger;
    // Runs on each change of the trigger's state. The dot and the countdown texts are opposites;
    // the Spin button also needs the wheel to be at rest, so a free spin that becomes ready during
    // a turn does not enable it. BackToSpin makes up for that when the turn ends.
    void ShowReady(bool isReady) {
        const bool busy = board && board->isSpinning;
        if (Button* b = spin.get()) b->interactable = isReady && !busy;
        if (GameObject* g = readyDot.get()) g->SetActive(isReady);
        for (const auto& c : counting)
            if (GameObject* g = c.get()) g->SetActive(!isReady);
    }
    void Spin() {
        // Checked again here although the button is greyed out when not ready: a press that comes
        // through without a free spin changes neither the wheel nor the buttons.
        if (!board || !trigger || !trigger->IsReady()) return;
        board->Spin();
        if (Button* b = spin.get()) b->gameObject().SetActive(false);
        if (Button* b = stop.get()) b->gameObject().SetActive(true);
    }
    // Hides Stop without bringing Spin back, so while the wheel slows down neither button is there
    // to press. BackToSpin ends that gap.
    void Stop() {
        if (board) board->StopSpin();
        if (Button* b = stop.get()) b->gameObject().SetActive(false);
    }
    // Subscribed to two of the wheel's events. It sets fixed states rather than toggling them, so
    // running twice in a row does no harm. Stop is hidden here too, for a turn that ends without
    // it having been pressed.
    void BackToSpin() {
        if (Button* b = stop.get()) b->gameObject().SetActive(false);
        if (Button* b = spin.get()) {
            b->gameObject().SetActive(true);
            // Asks the trigger afresh, because the free spin is normally spent by now and the
            // button then returns greyed out.
            b->interactable = trigger && trigger->IsReady();
        }
    }
};

// One capture reward window: stars, the beaten faction's flag, the lines, two ways to take it.
IslandCaptureRewardWindow* CaptureWindow(WindowParts& w, const char* name, const char* titleKey, bool withFlag) {
    const RewardsContent& content = RewardsContent::Get();
    WindowLayout layout;
    layout.name = name;
    layout.titleKey = titleKey;
    layout.size = {860, 420};
    // Fills the caller's WindowParts, while the return value is the reward component added to that
    // window's root.
    w = WindowTemplates::Build(layout);
    Transform* body = &w.body->transform();
    RectTransform* starsRow = UiFactory::Element(body, "Stars", UiAnchors::Top({0, -8}), {200, 56});
    std::vector<StarPairs> pairs;
    // Three places 64 units apart, at x = -64, 0 and 64. The gold star is made after the grey one
    // and is a little larger (56 against 52), so when lit it covers the grey one completely.
    for (int i = 0; i < 3; ++i) {
        const UiAnchors at = UiAnchors::Center({-64.0f + 64.0f * static_cast<float>(i), 0});
        Image* off = Picture(&starsRow->transform(), "Off" + std::to_string(i), at, {52, 52}, Icons::Find(kStar),
                             Color(0.3f, 0.34f, 0.42f, 1.0f));
        Image* on = Picture(&starsRow->transform(), "On" + std::to_string(i), at, {56, 56}, Icons::Find(kStar), kGold);
        pairs.push_back({&off->gameObject(), &on->gameObject()});
    }
    auto* stars = starsRow->gameObject().AddComponent<RewardsStars>([&](RewardsStars& r) { r.stars = pairs; });
    // Stays null for a window without a flag, and is passed on like that to the reward component
    // below.
    PlayersFlagPreviewImages* flag = nullptr;
    if (withFlag) {
        // The label is a child of the flag, so hiding or showing the flag's object takes the text
        // with it. It starts hidden.
        flag = FlagPreviewTemplates::Image(body, "Flag", UiAnchors::Top({-250, -78}), {66, 44}, false);
        AddLabel(&flag->transform(), "Text", "capture_last_island", 20, UiAnchors::At({0, 0.5f}, {82, 0}), {560, 44}, kDim,
                TextAnchor::MiddleLeft);
        flag->gameObject().SetActive(false);
    }
    RectTransform* lines = Row(body, "Lines", UiAnchors::Top({0, -150}), {10, 30}, 10.0f);
    // The width of 10 above is just a start: the row takes the width of its lines, and as it hangs
    // from the top centre it stays centred however many there are.
    lines->gameObject().GetComponent<LayoutGroup>()->fitContent = true;
    Button* take = WindowTemplates::AddButton(body, "Take", "capture_take", UiAnchors::Bottom({-140, 0}), {250, 70},
                                              WindowTemplates::kSecondary);
    Button* twice = WindowTemplates::AddButton(body, "TakeX2", "capture_take_x2", UiAnchors::Bottom({140, 0}), {250, 70});
    auto* reward = w.root->AddComponent<IslandCaptureRewardWindow>([&](IslandCaptureRewardWindow& r) {
        r.itemsHolder = &lines->gameObject();
        r.stars = stars;
        r.itemLineTemplate = &IslandMenuTemplates::CostLine();
        r.dropsCount = content.dropsCount;
        r.flag = flag;
        r.dropCalculator = CargoKinds::LootTable(content.lootTable);
    });
    Ref<IslandCaptureRewardWindow> ref(reward);
    // The plain way, at a multiplier of 1. The callback holds a Ref because the button's
    // subscription may outlive the reward component.
    take->onClick.Subscribe([ref] {
        if (ref) ref->RecieveReward(1);
    });
    // Twice over for watching a rewarded advertisement to its end.
    auto* ad = twice->gameObject().AddComponent<ShowBannerWParams>();
    Ref<ShowBannerWParams> adRef(ad);
    // A press just starts the advertisement; the doubled reward is paid from onSuccess below. If
    // that event does not come, nothing is paid here and the plain button still works.
    twice->onClick.Subscribe([adRef] {
        if (adRef) adRef->ShowBanner();
    });
    ad->onSuccess.Subscribe([ref] {
        if (ref) ref->RecieveRewardX2();
    });
    return reward;
}

// The daily window's two ways to take the reward: plainly, or twice over for an advertisement.
// Both grey out once it is taken and come back at the next opening.
struct DailyTake {
    // One object serves both buttons, so taking the reward either way disables the other way as
    // well.
    Ref<DailyRewardWindow> daily;
    Ref<Button> once, twice;
    void Enable(bool on) {
        if (Button* b = once.get()) b->interactable = on;
        if (Button* b = twice.get()) b->interactable = on;
    }
    void Take(int32_t multiplier) {
        // The reward is taken before the buttons are greyed out, and they are greyed out even if
        // the window component is gone.
        if (DailyRewardWindow* d = daily.get()) d->RecieveReward(multiplier);
        Enable(false);
    }
};

}  // namespace

void RegisterIcons() {
    // The star stands for the whole set: it is registered together with the others, so finding it
    // means all five are there. This lets both public builders call the function in any order. An
    // icon added to the set belongs below this check.
    if (Icons::Has(kStar)) return;
    Icons::Register(kStar, Sprite(SpriteArt::Star(64)));
    Icons::Register(kCheck, Sprite(SpriteArt::Check(64)));
    Icons::Register(kJackpot, Sprite(SpriteArt::Chest(64)));
    Icons::Register(kCalendar, Sprite(SpriteArt::Calendar(64)));
    Icons::Register(kWheel, Sprite(SpriteArt::RouletteWheel(8, 64)));
}

RewardParts Build(Transform* hud) {
    // Must come first: the HUD buttons and the windows below look these icons up as they are
    // built.
    RegisterIcons();
    const RewardsContent& content = RewardsContent::Get();
    RewardParts p;
    // The daily component and both triggers live on this object, apart from the windows, so
    // showing or hiding a window does not touch them.
    p.root = GameObject::Create("Rewards");
    // The daily window keeps the address of this template, not a copy, so the registered template
    // must live as long as the window.
    const Template& bulb = Templates::Register(kBulb, Bulb);
    const Template* line = &IslandMenuTemplates::CostLine();

    // --- HUD buttons, in the top bar left of the pause button, above the minimap ---
    auto hudButton = [&](const char* name, const char* icon, float x) {
        // The button is 58 wide and the two are placed at x = -98 and -176, 78 apart, which leaves
        // a gap of 20 between them.
        Button* b = UiFactory::MakeButton(hud, name, "", UiAnchors::TopRight({x, -14}), {58, 58}, Color(0.1f, 0.2f, 0.32f, 0.85f));
        if (auto* img = b->GetComponent<Image>()) img->sprite = ProceduralSprites::Circle(128);
        b->gameObject().AddComponent<ButtonClickSound>();
        Picture(&b->transform(), "Icon", UiAnchors::Center(), {42, 42}, Icons::Find(icon));
        Text* timer = UiFactory::Label(&b->transform(), "Timer", "", 15, UiAnchors::At({0.5f, 0.0f}, {0, -11}), {80, 20}, kGold);
        return std::pair<Button*, Text*>{b, timer};
    };
    auto [dailyButton, dailyTimer] = hudButton("DailyButton", kCalendar, -98);
    auto [wheelButton, wheelTimer] = hudButton("RouletteButton", kWheel, -176);
    p.rouletteButton = wheelButton;
    p.dailyButton = dailyButton->gameObject().AddComponent<DailyRewardButton>([&](DailyRewardButton& b) {
        b.textTimer = dailyTimer;
        b.button = dailyButton;
    });
    // Just the icon gets the rotation, so the timer and the ready dot on the same button stay
    // upright. The name looked up is the one hudButton gives its picture.
    if (Transform* icon = wheelButton->transform().Find("Icon")) icon->gameObject().AddComponent<WheelDelayedRotation>();
    Image* ready = Picture(&wheelButton->transform(), "Ready", UiAnchors::TopRight({4, 4}), {20, 20}, ProceduralSprites::Circle(32),
                           Color(0.95f, 0.3f, 0.2f, 1.0f));

    // --- the daily reward window ---
    {
        WindowLayout layout;
        layout.name = "DailyReward";
        layout.titleKey = "daily_title";
        layout.size = {900, 580};
        p.dailyWindow = WindowTemplates::Build(layout);
        Transform* body = &p.dailyWindow.body->transform();
        // Seven cards of 112 with six gaps of 10 take 844 units and fit into these 852; an eighth
        // would not.
        RectTransform* days = Row(body, "Days", UiAnchors::Top({0, 0}), {852, 176}, 10.0f);
        std::vector<Ref<DailyRewardItem>> items;
        // Cards are made in the order of content.daily, so a card and its reward share an index;
        // the day shown on the card is that index plus one.
        for (size_t d = 0; d < content.daily.size(); ++d) items.emplace_back(DayCard(&days->transform(), static_cast<int>(d) + 1));
        // The size follows from the thirty lamps: 30 x 22 plus 29 gaps of 6 is 834. Changing the
        // lamp or the spacing changes this width and the star's position below.
        RectTransform* lamps = Row(body, "Lamps", UiAnchors::Top({0, -212}), {834, 22}, 6.0f);
        // Centres the star over the fifteenth lamp. The lamps start 9 units in, half of 852 - 834;
        // fourteen steps of 22 + 6 = 28 lead to lamp 15 at 401; 4 less centres a picture of 30
        // over a lamp of 22. The result is 397, with both centres at 412.
        Image* d15 = Picture(body, "Bonus15", UiAnchors::TopLeft({9.0f + 14.0f * 28.0f - 4.0f, -180}), {30, 30}, Icons::Find(kStar),
                             kGold);
        AddLabel(body, "LampsLabel", "daily_cycle", 18, UiAnchors::Top({0, -246}), {834, 24}, kDim);
        // The last day's preview: its line over the whole list, which may be long in any language.
        AddLabel(body, "WeekLabel", "daily_week", 18, UiAnchors::Top({0, -280}), {834, 26}, Color::White());
        RectTransform* week = Row(body, "Week", UiAnchors::Top({0, -310}), {10, 30}, 0.0f);
        week->gameObject().GetComponent<LayoutGroup>()->fitContent = true;
        p.takeButton = WindowTemplates::AddButton(body, "Take", "daily_take", UiAnchors::Bottom({-150, 0}), {260, 70},
                                                  WindowTemplates::kSecondary);
        p.takeX2Button = WindowTemplates::AddButton(body, "TakeX2", "daily_take_x2", UiAnchors::Bottom({150, 0}), {260, 70});
        p.daily = p.root->AddComponent<DailyRewardWindow>([&](DailyRewardWindow& w) {
            w.dailyBulbTemplate = &bulb;
            w.bulbsHolder = &lamps->gameObject();
            w.refreshTimeout = content.dailyRefreshTimeout;
            w.clipRecieve = Sounds::Capture();
            w.popupWindow = p.dailyWindow.popup;
            w.rewards = content.daily;
            w.items = items;
            w.holderD7 = &week->gameObject();
            w.rewardItemTemplate = line;
            w.iconD15 = &d15->gameObject();
        });
    }
    // --- the bonus of the 15th and 30th day ---
    {
        WindowLayout layout;
        layout.name = "DailyBonus";
        layout.titleKey = "daily_bonus_title";
        layout.size = {700, 360};
        layout.backPriority = BackPriority::Dialog;
        p.dailyBonus = WindowTemplates::Build(layout);
        Transform* body = &p.dailyBonus.body->transform();
        Text* text = AddLabel(body, "Text", "daily_bonus_15", 22, UiAnchors::Top({0, 0}), {640, 60}, kDim);
        RectTransform* lines = Row(body, "Lines", UiAnchors::Top({0, -80}), {640, 30}, 4.0f);
        p.bonusTakeButton = WindowTemplates::AddButton(body, "Take", "daily_take", UiAnchors::Bottom({0, 0}), {260, 70});
        // Set here and not with the other fields, because this row does not exist until the bonus
        // window is built.
        p.daily->rewardD15 = &lines->gameObject();
        // The three subscriptions below share this object and keep it alive after Build returns.
        auto offer = std::make_shared<BonusOffer>();
        offer->daily = p.daily;
        offer->bonus = p.dailyBonus.popup;
        offer->text = text;
        // Plain copies for the callbacks, one multiplier for each of the two days.
        const int d15 = content.dailyBonusD15, d30 = content.dailyBonusD30;
        p.daily->onRewardD15.Subscribe([offer, d15] { offer->Offer(d15, "daily_bonus_15"); });
        p.daily->onRewardD30.Subscribe([offer, d30] { offer->Offer(d30, "daily_bonus_30"); });
        p.bonusTakeButton->onClick.Subscribe([offer] { offer->Take(); });
    }
    // The callbacks run after Build has returned and its local p is gone, so they capture this Ref
    // by value, not p.
    Ref<PopupWindow> dailyPopup(p.dailyWindow.popup);
    auto take = std::make_shared<DailyTake>();
    take->daily = p.daily;
    take->once = p.takeButton;
    take->twice = p.takeX2Button;
    p.takeButton->onClick.Subscribe([take] { take->Take(1); });
    auto* dailyAd = p.takeX2Button->gameObject().AddComponent<ShowBannerWParams>();
    Ref<ShowBannerWParams> dailyAdRef(dailyAd);
    p.takeX2Button->onClick.Subscribe([dailyAdRef] {
        if (dailyAdRef) dailyAdRef->ShowBanner();
    });
    // The doubled reward goes through the same Take as the plain one, so both buttons grey out
    // here too.
    dailyAd->onSuccess.Subscribe([take] { take->Take(2); });
    p.dailyWindow.popup->on_show.Subscribe([take] { take->Enable(true); });
    dailyButton->onClick.Subscribe([dailyPopup] {
        if (dailyPopup) dailyPopup->ShowIfHidden();
    });
    p.dailyTrigger = p.root->AddComponent<DailyRewardTrigger>([&](DailyRewardTrigger& t) { t.startDelay = content.dailyStartDelay; });
    // The trigger and the HUD button open the same window; ShowIfHidden makes the second request
    // harmless when it is already open.
    p.dailyTrigger->onRewardShow.Subscribe([dailyPopup] {
        if (dailyPopup) dailyPopup->ShowIfHidden();
    });

    // --- the prize wheel ---
    {
        WindowLayout layout;
        layout.name = "Roulette";
        layout.titleKey = "roulette_title";
        layout.size = {760, 600};   // the shortest screen (21:9) is 624 canvas units high
        p.rouletteWindow = WindowTemplates::Build(layout);
        Transform* body = &p.rouletteWindow.body->transform();
        const float radius = 185.0f;
        // One more than the listed prizes, for the jackpot, which is not in the list: seven prizes
        // make eight segments. The painted disc and the segment template both take this count, so
        // the sectors and what lies on them agree.
        const int segments = static_cast<int>(content.prizes.size()) + 1;
        // Radius and count are captured by value because the registered builder can run after
        // these locals are gone.
        const Template& segment = Templates::Register(kSegment, [radius, segments](GameObject& r) { Segment(r, radius, segments); });
        RectTransform* wheel = UiFactory::Element(body, "Wheel", UiAnchors::Top({0, -4}), {radius * 2.0f + 20.0f, radius * 2.0f + 20.0f});
        Image* disc = Picture(&wheel->transform(), "Disc", UiAnchors::Center(), {radius * 2.0f, radius * 2.0f},
                              Sprite(SpriteArt::RouletteWheel(segments, 512)));
        Image* arrow = Picture(&wheel->transform(), "Pointer", UiAnchors::Top({0, 6}), {44, 66}, Sprite(SpriteArt::Pointer(64, 96)));
        // The pointer turns about a point 72 percent of the way up its height, not about its
        // middle.
        arrow->rectTransform().pivot = {0.5f, 0.72f};
        // The label is aligned right and the time left, so the two meet at a fixed gap whatever
        // the length of the translated label.
        Text* nextLabel = AddLabel(body, "NextLabel", "roulette_next", 20, UiAnchors::Bottom({-110, 76}), {300, 28}, kDim,
                                  TextAnchor::MiddleRight);
        Text* next = UiFactory::Label(body, "NextTime", "", 22, UiAnchors::Bottom({116, 76}), {120, 28}, kGold, TextAnchor::MiddleLeft);
        p.spinButton = WindowTemplates::AddButton(body, "Spin", "roulette_spin", UiAnchors::Bottom({0, 0}), {260, 70});
        p.stopButton = WindowTemplates::AddButton(body, "Stop", "roulette_stop", UiAnchors::Bottom({0, 0}), {260, 70},
                                                  WindowTemplates::kDanger);
        // The window starts with Spin in view; WheelView swaps the two from here on.
        p.stopButton->gameObject().SetActive(false);
        p.roulette = p.rouletteWindow.body->gameObject().AddComponent<RouletteBoard>([&](RouletteBoard& b) {
            b.stopAngle = content.stopAngle;
            b.stopAngleDelta = content.stopAngleDelta;
            b.segmentTemplate = &segment;
            b.bg = &disc->gameObject();
            b.arrow = &arrow->gameObject();
            b.maxRotationSpeed = content.maxRotationSpeed;
            b.speedDumping = content.speedDumping;
            b.arrowAngleGravity = content.arrowAngleGravity;
            b.probJackPot = content.probJackPot;
            b.spriteJackPot = Icons::Find(kJackpot);
            // Unlike the jackpot's chest, this icon is not registered by RegisterIcons, so the
            // lookup relies on it being in the registry already.
            b.spriteGold = Icons::Find("icon_gold");
            b.resourceRewards = content.prizes;
            b.clipFinish = Sounds::WindowShow();
            b.clipRecieve = Sounds::Capture();
            b.clipHit = Sounds::Click();
        });
        // One trigger writes the time left to both places, under the HUD button and inside the
        // window, so they cannot disagree.
        p.rouletteTrigger = p.root->AddComponent<RouletteTrigger>([&](RouletteTrigger& t) {
            t.timerText = wheelTimer;
            t.mirrorTexts = {next};
        });
        // Ready: the red dot on the HUD, "Spin" may be pressed; counting: the time left shows.
        auto view = std::make_shared<WheelView>();
        view->spin = p.spinButton;
        view->stop = p.stopButton;
        view->readyDot = &ready->gameObject();
        // The HUD timer, the label and the time in the window: all three disappear together when a
        // spin is ready.
        view->counting = {&wheelTimer->gameObject(), &nextLabel->gameObject(), &next->gameObject()};
        view->board = p.roulette;
        view->trigger = p.rouletteTrigger;
        p.rouletteTrigger->onStateReady.Subscribe([view] { view->ShowReady(true); });
        p.rouletteTrigger->onStateCounting.Subscribe([view] { view->ShowReady(false); });
        p.spinButton->onClick.Subscribe([view] { view->Spin(); });
        p.stopButton->onClick.Subscribe([view] { view->Stop(); });
        // The prize is drawn: today's spin is spent, whatever happens to the window now.
        p.roulette->onFinishing.Subscribe([view] {
            // BackToSpin asks the trigger whether a spin is ready, so the spin has to be spent
            // before it runs; otherwise Spin would come back enabled.
            if (RouletteTrigger* t = view->trigger.get()) t->SetTrigger();
        });
        p.roulette->onReady.Subscribe([view] { view->BackToSpin(); });
        p.roulette->onFinished.Subscribe([view] { view->BackToSpin(); });
        // The callback gets its own copy of the list and does not depend on the content object
        // later.
        std::vector<Reward> jackpot = content.jackpot;
        p.roulette->onJackpot.Subscribe([jackpot] {
            // A purchase with nothing but receipts: no price is set, and all the jackpot's rewards
            // are handed over in one Make.
            Purchase prize;
            for (const Reward& r : jackpot) prize.receive.push_back({r.resource, r.amount});
            prize.Make();
        });
    }
    Ref<PopupWindow> roulettePopup(p.rouletteWindow.popup);
    wheelButton->onClick.Subscribe([roulettePopup] {
        if (roulettePopup) roulettePopup->ShowIfHidden();
    });
    return p;
}

CaptureRewardParts BuildCaptureRewards() {
    // Called here as well, because the stars are looked up while the capture windows are built and
    // Build may not have run before.
    RegisterIcons();
    const RewardsContent& content = RewardsContent::Get();
    CaptureRewardParts p;
    // The flag line about the last island belongs to this window; the one for all islands is built
    // without it.
    p.island = CaptureWindow(p.islandWindow, "CaptureReward", "capture_title", true);
    p.allIslands = CaptureWindow(p.allIslandsWindow, "AllIslandsReward", "capture_all_title", false);
    // Gets both windows, so they have to be built first.
    p.trigger = GameObject::Create("CaptureRewards")->AddComponent<IslandCaptureRewardTrigger>([&](IslandCaptureRewardTrigger& t) {
        t.window = p.island;
        t.windowAllIslands = p.allIslands;
        t.allIslandsSkill = content.allIslandsSkill;
        t.allIslandsMultiplier = content.allIslandsMultiplier;
    });
    // The last island's reward taken (or closed): the all-islands reward, if it is due.
    Ref<IslandCaptureRewardTrigger> trigger(p.trigger);
    // Waiting for the first window to be hidden keeps the two rewards from being shown on top of
    // each other.
    p.islandWindow.popup->on_hidden.Subscribe([trigger] {
        if (trigger) trigger->CheckAllIslandsCaptured();
    });
    return p;
}

}  // namespace gw::RewardTemplates
