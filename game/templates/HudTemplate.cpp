/*
 * Builds the sea scene's heads-up display on one canvas and hands the caller raw pointers to the
 * parts it has to wire up. Hud::Build makes the canvas, then calls one helper per group of
 * controls; each helper creates the images and texts first and then adds the component that drives
 * them, passing it those objects. The windows come from MakeWindows, which also subscribes the
 * pause, settings and quit buttons to each other. HudView is added last, because it copies
 * pointers that the earlier steps fill in. The remaining functions let other code put panels into
 * the top stack, or keep floating buttons out of its way, by finding the stack under the canvas by
 * name.
 */
#include "game/templates/HudTemplate.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Sounds.h"
#include "game/ads/QuitGameInterface.h"
#include "game/art/SpriteArt.h"
#include "game/combat/AmmoSelector.h"
#include "game/combat/FireButton.h"
#include "game/combat/PlayerHPReadout.h"
#include "game/islands/CapturedIslandsCounter.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/ship/ControlStick.h"
#include "game/ship/ControlStickStateSwitcher.h"
#include "game/templates/AdsTemplates.h"
#include "game/templates/InventoryTemplates.h"
#include "game/templates/StoreNoticeTemplate.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/ActionShortcut.h"
#include "game/ui/BackButton.h"
#include "game/ui/BackButtonProcessor.h"
#include "game/ui/Bounce.h"
#include "game/ui/ButtonClickSound.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/IconTemplates.h"
#include "game/ui/EnemyEdgeMarkers.h"
#include "game/ui/Hud.h"
#include "game/ui/IslandNameBanner.h"
#include "game/ui/Icons.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/TabletCanvasScaler.h"
#include "game/ui/ScreenAnchorFollow.h"
#include "game/ui/UiContent.h"

namespace gw {
namespace {

// Shared by the purse, the hold and the island counter; the hit point and island name panels use
// the same tint with their own alpha.
const Color kPanel(0.05f, 0.12f, 0.2f, 0.62f);
using WindowTemplates::kGold;   // one gold for every window

// The touch area is a transparent square with its centre 170 units from the left and bottom edges:
// 260 wide, it spans 40 to 300 both ways. It is larger than the 160 wheel drawn in its middle, so
// a thumb that lands beside the wheel still lands on the stick.
ControlStick* MakeStick(Transform* hud) {
    Image* area = UiFactory::Panel(hud, "Stick", UiAnchors{{0, 0}, {0, 0}, {0.5f, 0.5f}, {170, 170}}, {260, 260},
                                   Color(1, 1, 1, 0.0f));
    Image* wheel = UiFactory::Panel(&area->transform(), "Wheel", UiAnchors::Center(), {160, 160}, Color(1, 1, 1, 0.55f),
                                    ProceduralSprites::Ring(128, 10));
    Image* idle = UiFactory::Panel(&wheel->transform(), "Idle", UiAnchors::Center(), {128, 128}, Color(0, 0, 0, 0.18f),
                                   ProceduralSprites::Circle(128));
    Image* knob = UiFactory::Panel(&wheel->transform(), "Knob", UiAnchors::Center(), {64, 64},
                                   Color(0.95f, 0.85f, 0.4f, 0.92f), ProceduralSprites::Circle(128));
    // These three lie over the touch area, which carries ControlStick. With raycasts off the
    // pointer hits the area itself, wherever in the square it comes down.
    wheel->raycastTarget = idle->raycastTarget = knob->raycastTarget = false;
    ControlStick* stick = area->gameObject().AddComponent<ControlStick>([&](ControlStick& s) {
        s.control_width = 52.0f;
        s.rect_transform = area->GetComponent<RectTransform>();
        s.wheel_obj = wheel->GetComponent<RectTransform>();
        s.knob = knob->GetComponent<RectTransform>();
        s.idle_mode = ControlStick::IdleMode::CENTER;
    });
    area->gameObject().AddComponent<ControlStickStateSwitcher>(
        [&](ControlStickStateSwitcher& sw) { sw.stateNormal = {&idle->gameObject()}; });
    return stick;
}

// Layers a round fire button from back to front: the disc with its label, the reload shade, the
// inactive shade, the zone dot, the armed ring and the cannon count. FireButton gets each state as
// a separate object, so the order of creation here decides what covers what. It is not told which
// way it fires; the button's place in HudParts::fireButtons says that.
FireButton* MakeFireButton(Transform* hud, const char* name, const char* labelKey, const UiAnchors& at, GameAction key) {
    Button* b = UiFactory::MakeButton(hud, name, labelKey, at, {96, 96}, Color(0.72f, 0.22f, 0.16f, 0.92f), Color::White(), 18);
    // The key was passed to MakeButton as plain text; this ties the label to its translation. It
    // is looked up before the count label exists, so the search cannot return the count.
    LocalizedText::Set(b->GetComponentInChildren<Text>(true), labelKey);
    if (auto* img = b->GetComponent<Image>()) img->sprite = ProceduralSprites::Circle(128);
    GameObject& go = b->gameObject();
    // Stretched anchors with a zero size make the shade cover the whole button whatever its size.
    // It is a radial fill that starts at 0, so nothing dark is drawn at first.
    Image* reload = UiFactory::Panel(&go.transform(), "Reload", UiAnchors::Stretch(), {0, 0}, {0, 0, 0, 0.5f},
                                     ProceduralSprites::Circle(128));
    reload->type = Image::Type::Filled;
    reload->fillMethod = Image::FillMethod::Radial360;
    reload->fillAmount = 0.0f;
    // This overlay and the ones below it cover part or all of the button; none of them takes
    // raycasts, so a tap goes through to the button.
    reload->raycastTarget = false;
    Image* inactive = UiFactory::Panel(&go.transform(), "Inactive", UiAnchors::Stretch(), {0, 0}, {0.2f, 0.2f, 0.2f, 0.4f},
                                       ProceduralSprites::Circle(128));
    inactive->raycastTarget = false;
    Image* inZone = UiFactory::Panel(&go.transform(), "InZone", UiAnchors::At({1, 1}, {-8, -8}), {18, 18},
                                     {1.0f, 0.85f, 0.2f, 1.0f}, ProceduralSprites::Circle(32));
    inZone->raycastTarget = false;
    // The ring is 108 wide round a 96 disc, so it shows 6 units beyond the edge on each side.
    Image* armed = UiFactory::Panel(&go.transform(), "Armed", UiAnchors::Center(), {108, 108}, {1.0f, 0.85f, 0.3f, 1.0f},
                                    ProceduralSprites::Ring(128, 10));
    armed->raycastTarget = false;
    armed->gameObject().SetActive(false);
    Text* count = UiFactory::Label(&go.transform(), "Count", "0", 16, UiAnchors::At({0.5f, 0}, {0, 10}), {40, 20},
                                   Color::White(), TextAnchor::MiddleCenter);
    count->raycastTarget = false;
    // A key or pad action works this same button, so touch and keys take one path to firing.
    go.AddComponent<ActionShortcut>([&](ActionShortcut& s) {
        s.action = key;
        s.button = b;
    });
    go.SetActive(false);   // shown when the ship's model has guns facing that way
    return go.AddComponent<FireButton>([&](FireButton& f) {
        f.reloadClip = Sounds::Reload();
        f.button = b;
        f.reloadIndicator = reload;
        f.stateInactive = &inactive->gameObject();
        f.stateInsidezone = &inZone->gameObject();
        f.stateArmed = &armed->gameObject();
        f.cannonsCount = count;
    });
}

// The pause window (resume, settings, quit), the settings window, the quit dialog and the death window with its two ways
// back. The back key in the pause window resumes, as its cross does; leaving is asked by its Quit button.
void MakeWindows(HudParts& p) {
    // With no cross and no back key, the window offers the player no way out but its two answers.
    // Their clicks are not subscribed in this function: whoever receives HudParts has to do it and
    // close the window.
    WindowLayout death;
    death.name = "DeathPanel";
    death.titleKey = "death_title";
    death.size = {600, 250};   // title, the two answers and the line under them, with no empty band
    death.closeButton = false;
    death.pauseGame = false;   // the sea goes on while the player chooses
    death.backKey = false;     // the back key still reaches the pause button
    WindowParts dw = WindowTemplates::Build(death);
    p.deathPanel = dw.root;
    p.deathWindow = dw.popup;
    // The two answers are 250 wide with centres at -135 and 135, which leaves 20 between them and
    // makes a row of 520 in the 600 window. They stand at 44 to leave room for the 40 high note
    // under the second one.
    p.reviveButton = WindowTemplates::AddButton(&dw.body->transform(), "First", "death_revive",
                                                UiAnchors::Bottom({-135, 44}), {250, 70});
    p.respawnButton = WindowTemplates::AddButton(&dw.body->transform(), "Second", "death_respawn",
                                                 UiAnchors::Bottom({135, 44}), {250, 70}, WindowTemplates::kSecondary);
    // What going back costs: the ship is not mended by the trip, the port mends it.
    Text* respawnNote = WindowTemplates::AddLabel(&dw.body->transform(), "SecondNote", "death_respawn_note", 17,
                                                  UiAnchors::Bottom({135, 0}), {290, 40}, Color(0.8f, 0.86f, 0.92f, 1.0f));
    respawnNote->raycastTarget = false;

    WindowLayout pause;
    pause.name = "PausePanel";
    pause.titleKey = "hud_pause";
    pause.size = {520, 500};
    pause.backPriority = BackPriority::Pause;
    WindowParts pw = WindowTemplates::Build(pause);
    p.pausePanel = pw.root;
    p.pauseWindow = pw.popup;
    p.resumeButton = WindowTemplates::AddButton(&pw.body->transform(), "Resume", "hud_resume", UiAnchors::Top({0, -10}),
                                                {300, 70});
    p.quitButton = WindowTemplates::AddButton(&pw.body->transform(), "Quit", "hud_quit", UiAnchors::Bottom({0, 80}),
                                              {300, 64}, WindowTemplates::kDanger);
    // Rate the game, and the privacy and terms pages, in a row under the rest.
    p.linksRow = UiFactory::Element(&pw.body->transform(), "Links", UiAnchors::Bottom({0, 8}), {460, 48});
    AdsTemplates::AddLinks(&p.linksRow->transform());
    p.settingsButton = WindowTemplates::AddButton(&pw.body->transform(), "SettingsButton", "hud_settings",
                                                  UiAnchors::Center({0, 30}), {300, 64}, WindowTemplates::kSecondary);   // halfway between the others
    p.settings = SettingsTemplate::Build();   // over the pause window: the back key closes it first
    // Click handlers here capture a Ref by value and test it on each call. They must not capture
    // p, which is a reference to a local of Hud::Build that is gone by the time of a click, and
    // the window may be destroyed before the button.
    Ref<PopupWindow> settingsRef(p.settings.window.popup);
    p.settingsButton->onClick.Subscribe([settingsRef] {
        if (settingsRef) settingsRef->ShowIfHidden();
    });

    WindowLayout quit;
    quit.name = "QuitDialog";
    quit.titleKey = "quit_title";
    quit.size = {560, 200};   // the question and its two answers, no empty band between
    quit.backPriority = BackPriority::Dialog;
    quit.closeButton = false;   // "Stay" and the back key close it
    WindowParts qw = WindowTemplates::Build(quit);
    p.quitWindow = qw.popup;
    p.quitYesButton = WindowTemplates::AddButton(&qw.body->transform(), "Yes", "quit_yes", UiAnchors::Bottom({-125, 20}),
                                                 {220, 70}, WindowTemplates::kDanger);
    p.quitNoButton = WindowTemplates::AddButton(&qw.body->transform(), "No", "quit_no", UiAnchors::Bottom({125, 20}),
                                                {220, 70});

    // These refs are taken after both windows exist, because the handlers below cross over:
    // showing the quit dialog changes the pause window, and the pause window's button asks for the
    // dialog.
    Ref<PopupWindow> pauseRef(p.pauseWindow), quitRef(p.quitWindow);
    // The quit dialog is smaller than the pause window: the pause window's box steps aside while
    // it asks, so no button of it shows round the question, and comes back with "Stay".
    Ref<RectTransform> pauseBox(pw.box);
    // Just the box is switched off. HideWindow is not called, so the pause window stays open
    // underneath and the player is back in it after "Stay".
    p.quitWindow->on_show.Subscribe([pauseBox] {
        if (pauseBox) pauseBox->gameObject().SetActive(false);
    });
    // Tied to the dialog's hide event rather than to the "No" button, so closing it with the back
    // key brings the box back too. Any new way of closing the dialog has to go through the same
    // event.
    p.quitWindow->on_hide.Subscribe([pauseBox] {
        if (pauseBox) pauseBox->gameObject().SetActive(true);
    });
    Ref<BackButtonProcessor> processor(WindowTemplates::Processor());
    // Asking to leave: an advertising service's own quit interface if it has one, else ours.
    QuitGameInterface* asker = pw.root->AddComponent<QuitGameInterface>();
    // The path of a quit: the Quit button calls ShowQuitInterface; if no service has its own
    // dialog this event opens ours, which hides the pause box; then "Yes" goes to the processor's
    // QuitApplication, and "No" hides the dialog and so restores the box.
    asker->onNoCustomQuitInterface.Subscribe([quitRef] {
        if (quitRef) quitRef->ShowIfHidden();
    });
    Ref<QuitGameInterface> askerRef(asker);
    p.quitButton->onClick.Subscribe([askerRef] {
        if (askerRef) askerRef->ShowQuitInterface();
    });
    // The pad's Start (and the pause key) pauses and resumes.
    p.resumeButton->gameObject().AddComponent<ActionShortcut>([&](ActionShortcut& s) {
        // The pause button on the HUD listens for the same action. This shortcut is given the
        // pause window as well, which ties it to that window.
        s.action = GameAction::Pause;
        s.window = p.pauseWindow;
    });
    p.resumeButton->onClick.Subscribe([pauseRef] {
        if (pauseRef) pauseRef->HideWindow();
    });
    p.quitNoButton->onClick.Subscribe([quitRef] {
        if (quitRef) quitRef->HideWindow();
    });
    p.quitYesButton->onClick.Subscribe([processor] {
        if (processor) processor->QuitApplication();
    });
}
// The ammunition the fire buttons load: a column of three round choices left of them.
AmmoSelector* MakeAmmoChoice(Transform* hud) {
    // The icon and the bullet are names, looked up once while the buttons are made. The icons and
    // the shot templates have to be registered before Hud::Build runs.
    struct Entry {
        const char* name;
        const char* icon;
        const char* bullet;
    };
    // The order counts twice: the first entry is the one marked at the start, and entries are
    // placed from the bottom up.
    const Entry entries[] = {
        {"AmmoBall", IconTemplates::kBall, CombatTemplates::kBall},
        {"AmmoFire", IconTemplates::kFireBall, CombatTemplates::kFireBall},
        {"AmmoChain", IconTemplates::kChainShot, CombatTemplates::kChainShot},
    };
    // The height fits three buttons of 64 at a step of 74: they start at 0, 74 and 148, and the
    // last ends at 212 of 216. A fourth entry needs a taller column.
    RectTransform* column = UiFactory::Element(hud, "Ammo", UiAnchors::BottomRight({-384, 24}), {68, 216});
    std::vector<AmmoSelector::Choice> choices;
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry& e = entries[i];
        Button* b = UiFactory::MakeButton(&column->transform(), e.name, "",
                                          UiAnchors::Bottom({0, static_cast<float>(i) * 74.0f}), {64, 64},
                                          Color(0.08f, 0.16f, 0.26f, 0.85f));
        if (auto* img = b->GetComponent<Image>()) img->sprite = ProceduralSprites::Circle(128);
        Image* icon = UiFactory::Panel(&b->transform(), "Icon", UiAnchors::Center(), {44, 44}, Color::White(),
                                       Icons::Find(e.icon));
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        // The ring is 72 wide round a 64 button, so it stands out 4 units on each side.
        Image* mark = UiFactory::Panel(&b->transform(), "Selected", UiAnchors::Center(), {72, 72},
                                       Color(1.0f, 0.85f, 0.3f, 1.0f), ProceduralSprites::Ring(128, 14));
        mark->raycastTarget = false;
        // Exactly one mark is on at the start, that of the ball. AmmoSelector is given no starting
        // index here, so its own first choice has to agree with this.
        mark->gameObject().SetActive(i == 0);
        b->gameObject().AddComponent<ButtonClickSound>();
        // The fields go by position: the button, the shot it selects, and the mark to switch.
        choices.push_back({b, Templates::Find(e.bullet), &mark->gameObject()});
    }
    return column->gameObject().AddComponent<AmmoSelector>([&](AmmoSelector& a) { a.choices = std::move(choices); });
}

// Arrows towards enemies off screen: a pool under a full-screen layer, as many as data/ui.json asks.
EnemyEdgeMarkers* MakeEdgeMarkers(Transform* hud) {
    const UiContent& ui = UiContent::Get();
    // The layer is stretched over the whole canvas, so its own rectangle gives the screen's edges
    // in canvas units, also after a resize.
    RectTransform* layer = UiFactory::Element(hud, "EdgeMarkers", UiAnchors::Stretch(), {0, 0});
    UiSprite arrowSprite;
    // Drawn once outside the loop; the arrows share this one texture.
    arrowSprite.texture = SpriteArt::EdgeArrow(48);
    std::vector<Ref<Image>> arrows;
    // A count of 0 in the content gives an empty pool, and the component is still added. The
    // arrows start hidden, and none takes raycasts, so an arrow over a button does not swallow its
    // tap.
    for (int i = 0; i < ui.edgeMarkerCount; ++i) {
        Image* a = UiFactory::Panel(&layer->transform(), "Arrow" + std::to_string(i), UiAnchors::Center(), {34, 34},
                                    Color::White(), arrowSprite);
        a->raycastTarget = false;
        a->gameObject().SetActive(false);
        arrows.emplace_back(a);
    }
    // Range and inset are copied here, so a later change of the content does not reach a HUD
    // already built.
    return layer->gameObject().AddComponent<EnemyEdgeMarkers>([&](EnemyEdgeMarkers& m) {
        m.arrows = std::move(arrows);
        m.layer = layer;
        m.range = ui.edgeMarkerRange;
        m.inset = ui.edgeMarkerInset;
    });
}

// The column under the island counter where the situation panels stack (a raid, the fishing
// ground, the island's name): each shown panel takes its place, so they never cover one another.
Transform* MakeTopStack(Transform* hud) {
    // The offset follows from the island counter above: it starts 16 from the top and is 48 high,
    // so it ends at 64, and 8 more gives 72. The gap equals the spacing between the panels. If the
    // counter's height changes, change this too. The name "TopStack" is what Hud::TopStack
    // searches for.
    RectTransform* stack = UiFactory::Element(hud, "TopStack", UiAnchors::Top({0, -72}), {420, 0});
    stack->gameObject().AddComponent<LayoutGroup>([](LayoutGroup& g) {
        // Panels keep their own width and are centred, so a narrower one is not stretched to the
        // 420 of the column.
        g.spacing = 8.0f;
        g.expandCrossAxis = false;
        g.centreCrossAxis = true;
    });
    return &stack->transform();
}

// The player's own hit points, first in the top stack, shown while they are not full.
void MakePlayerHP(Transform* stack, GameObject& host) {
    // The readout is added to the host, not to the panel: the panel starts switched off, and the
    // component that has to show it must sit on an object that stays active.
    Image* panel = UiFactory::Panel(stack, "PlayerHP", UiAnchors::Top(), {420, 40}, Color(0.05f, 0.12f, 0.2f, 0.72f),
                                    ProceduralSprites::RoundedRect(14));
    panel->raycastTarget = false;
    Transform* t = &panel->transform();
    Text* label = WindowTemplates::AddLabel(t, "Label", "hud_ship_hp", 20, UiAnchors::At({0, 0.5f}, {76, 0}), {136, 30},
                                            Color(0.8f, 0.86f, 0.92f, 1.0f), TextAnchor::MiddleLeft);
    label->raycastTarget = false;
    Image* bar = UiFactory::Bar(t, "Bar", UiAnchors::Center({20, 0}), {130, 14}, Color(0, 0, 0, 0.5f),
                                Color(0.86f, 0.25f, 0.2f, 1.0f));
    Text* value = UiFactory::Label(t, "Value", "", 20, UiAnchors::At({1, 0.5f}, {-58, 0}), {100, 30}, Color::White(),
                                   TextAnchor::MiddleRight);
    value->raycastTarget = false;
    // The island name is already in the stack, so this row is moved above it. Panels that come
    // later through Hud::AddToTopStack go above this one in turn.
    panel->transform().SetAsFirstSibling();
    panel->gameObject().SetActive(false);
    host.AddComponent<PlayerHPReadout>([&](PlayerHPReadout& r) {
        r.panel = &panel->gameObject();
        r.bar = bar;
        r.value = value;
    });
}

// The nearest island's name, the last of the top stack (it fades rather than hides).
IslandNameBanner* MakeIslandName(Transform* stack) {
    // The panel stays active and is made invisible through the group's alpha, so it keeps its row
    // in the stack even when nothing is seen. At the bottom of the column that empty row leaves no
    // hole between other panels.
    Image* panel = UiFactory::Panel(stack, "IslandName", UiAnchors::Top(), {420, 44}, Color(0.05f, 0.12f, 0.2f, 0.5f),
                                    ProceduralSprites::RoundedRect(14));
    panel->raycastTarget = false;
    Text* name = UiFactory::Label(&panel->transform(), "Name", "", 26, UiAnchors::Stretch(), {0, 0},
                                  Color(1.0f, 0.93f, 0.75f, 1.0f));
    name->raycastTarget = false;
    // Starts transparent and lets raycasts through, so the unseen panel cannot block taps on the
    // sea behind it.
    auto* group = panel->gameObject().AddComponent<CanvasGroup>([](CanvasGroup& g) {
        g.alpha = 0.0f;
        g.blocksRaycasts = false;
    });
    return panel->gameObject().AddComponent<IslandNameBanner>([&](IslandNameBanner& b) {
        b.text = name;
        b.group = group;
        b.margin = UiContent::Get().islandNameMargin;
        b.fadeSpeed = UiContent::Get().islandNameFadeSpeed;
    });
}

}  // namespace

// Returns null for a null canvas, and the canvas itself when it has no child called "TopStack".
// Callers that need the real stack compare the result with the canvas they passed, as the two
// functions below do.
Transform* Hud::TopStack(Transform* hudCanvas) {
    if (!hudCanvas) return nullptr;
    Transform* stack = hudCanvas->Find("TopStack");
    return stack ? stack : hudCanvas;
}

// Each new panel goes to the top: after adding A and then B the column reads B, A, the hit points,
// the island name. The parent is set first, because the place among siblings counts within the new
// parent.
void Hud::AddToTopStack(Transform* hudCanvas, GameObject& panel) {
    Transform* stack = TopStack(hudCanvas);
    // Without a canvas or a stack the panel stays under its present parent, at the place it was
    // built.
    if (!stack || stack == hudCanvas) return;
    panel.transform().SetParent(stack, false);
    panel.transform().SetAsFirstSibling();
}

// Copies the numbers from the content into the follower once, so call it when the follower is set
// up and again if the content changes.
void Hud::KeepClearOfPanels(Transform* hudCanvas, ScreenAnchorFollow& follow) {
    const UiContent& ui = UiContent::Get();
    // Filled by position in the order left, bottom, right, top.
    follow.safeInsets = {ui.followInsetLeft, ui.followInsetBottom, ui.followInsetRight, ui.followInsetTop};
    follow.keepBelowGap = ui.followGapBelowTopStack;
    Transform* stack = TopStack(hudCanvas);
    // The canvas fallback is turned into null here. Passed on as it is, it would ask the button to
    // stay below the whole screen.
    follow.keepBelow = stack && stack != hudCanvas ? &stack->gameObject() : nullptr;
}

// Children of the canvas are drawn in the order they are made, so moving a step also changes what
// covers what. The pointers returned refer to objects of the scene; HudParts does not own them,
// and they are no longer valid once the canvas is destroyed.
HudParts Hud::Build() {
    HudParts p;
    // Sizes and offsets below are in units of a 1280 by 720 screen. The last argument is the
    // canvas's drawing order: the introduction's skip layer uses -10 to lie under this one.
    Canvas* canvas = UiFactory::MakeCanvas("HUD", {1280, 720}, 0.5f, 0);
    canvas->gameObject().AddComponent<TabletCanvasScaler>();   // 4:3 to 21:9, and a window resized
    Transform* hud = &canvas->transform();
    // Floating lines and bars sit under the controls.
    p.popups = &UiFactory::Element(hud, "Popups", UiAnchors::Stretch(), {0, 0})->gameObject();

    p.stick = MakeStick(hud);
    // The order must be ahead, right, behind, left, as HudParts::fireButtons promises, since users
    // pick a button by its index. On screen they form a cross, with the left and right ones 110 to
    // each side of the middle column.
    p.fireButtons = {
        MakeFireButton(hud, "FireAhead", "fire_ahead", UiAnchors::BottomRight({-150, 190}), GameAction::FireBow),
        MakeFireButton(hud, "FireRight", "fire_right", UiAnchors::BottomRight({-40, 100}), GameAction::FireRight),
        MakeFireButton(hud, "FireBehind", "fire_behind", UiAnchors::BottomRight({-150, 20}), GameAction::FireStern),
        MakeFireButton(hud, "FireLeft", "fire_left", UiAnchors::BottomRight({-260, 100}), GameAction::FireLeft),
    };
    p.ammo = MakeAmmoChoice(hud);
    p.edgeMarkers = MakeEdgeMarkers(hud);
    // Has to come before the next two calls, which build their panels inside it.
    p.topStack = MakeTopStack(hud);
    p.islandName = MakeIslandName(p.topStack);
    MakePlayerHP(p.topStack, canvas->gameObject());

    // Gold and the hold, top left.
    Image* purse = UiFactory::Panel(hud, "Purse", UiAnchors::TopLeft({16, -16}), {300, 52}, kPanel,
                                    ProceduralSprites::RoundedRect(14));
    UiFactory::Panel(&purse->transform(), "Coin", UiAnchors::At({0, 0.5f}, {12, 0}), {30, 30}, kGold,
                     ProceduralSprites::Circle(64));
    Text* gold = UiFactory::Label(&purse->transform(), "Gold", "0", 28, UiAnchors::Stretch(), {-60, 0}, kGold,
                                  TextAnchor::MiddleLeft);
    // Replaces the size given above with margins: 54 on the left, clear of the coin, and 8 on the
    // right.
    gold->GetComponent<RectTransform>()->Stretch(54, 0, 8, 0);
    // The purse swells when gold comes in.
    auto* goldPulse = purse->gameObject().AddComponent<BounceSize>([](BounceSize& p) {
        // Inside this lambda p is the BounceSize and hides the HudParts of the same name.
        p.targetScale = Vector3(1.12f, 1.12f, 1.0f);
        p.speed = 5.0f;
        // Unscaled time lets the swelling run to its end even when a window has paused the game.
        p.useUnscaledTime = true;
    });
    // Off until gold comes in, so the purse does not swell as the scene opens; HudView receives it
    // below.
    goldPulse->SetEnabled(false);
    // The purse starts at 16 and is 52 high, so it ends at 68; 76 leaves 8 between the two plates.
    Image* hold = UiFactory::Panel(hud, "Hold", UiAnchors::TopLeft({16, -76}), {300, 48}, kPanel,
                                   ProceduralSprites::RoundedRect(14));
    InventoryTemplates::Build(hud);   // the cargo rows, shown for a while after each change
    Text* cargo = UiFactory::Label(&hold->transform(), "Cargo", "", 20, UiAnchors::Stretch(), {0, 0}, Color::White(),
                                   TextAnchor::UpperLeft);
    // The text is held by margins to the plate's edges, so it follows when the plate is resized.
    cargo->GetComponent<RectTransform>()->Stretch(14, 8, 8, 10);

    // Islands held, top centre: "Islands" and the counter ("3 / ??" until every island is seen).
    Image* isl = UiFactory::Panel(hud, "IslandsPanel", UiAnchors::Top({0, -16}), {260, 48}, kPanel,
                                  ProceduralSprites::RoundedRect(14));
    Text* islandsLabel = UiFactory::Label(&isl->transform(), "Label", "", 24, UiAnchors::Stretch(), {0, 0}, Color::White(),
                                          TextAnchor::MiddleRight);
    // On the 260 wide panel the word ends at 260 - 138 = 122 and is aligned right, while the
    // counter starts at 134 and is aligned left. The gap of 12 stays put, and longer words or
    // numbers grow outwards from it.
    islandsLabel->GetComponent<RectTransform>()->Stretch(10, 0, 138, 0);
    LocalizedText::Set(islandsLabel, "hud_islands");
    Text* islands = UiFactory::Label(&isl->transform(), "Islands", "", 24, UiAnchors::Stretch(), {0, 0}, Color::White(),
                                     TextAnchor::MiddleLeft);
    islands->GetComponent<RectTransform>()->Stretch(134, 0, 10, 0);
    canvas->gameObject().AddComponent<CapturedIslandsCounter>([&](CapturedIslandsCounter& c) {
        c.counterText = islands;
        c.panel = &isl->gameObject();
    });

    // Pause, top right: also what the back key does when no window is open, and what
    // happens when the game loses focus.
    p.pauseButton = UiFactory::MakeButton(hud, "Pause", "II", UiAnchors::TopRight({-16, -16}), {64, 64},
                                          Color(0.1f, 0.2f, 0.32f, 0.85f), Color::White(), 28);
    p.pauseButton->gameObject().AddComponent<ButtonClickSound>();
    p.pauseButton->gameObject().AddComponent<ActionShortcut>([](ActionShortcut& s) { s.action = GameAction::Pause; });
    // This priority ranks below the windows, so an open window that listens to the back key gets
    // it first. castEventOnce is off because the button has to answer again after each resume.
    p.pauseButton->gameObject().AddComponent<BackButton>([](BackButton& b) {
        b.priority = BackPriority::Hud;
        b.castEventOnce = false;
        b.castOnMinimized = true;
    });
    // Must run before HudView is added: it fills in p.deathWindow and p.pauseWindow, which would
    // still be null if copied earlier.
    MakeWindows(p);
    StoreNoticeTemplate::Build(canvas->gameObject());

    canvas->gameObject().AddComponent<HudView>([&](HudView& v) {
        v.goldText = gold;
        v.goldPulse = goldPulse;
        v.cargoText = cargo;
        v.holdPanel = hold->GetComponent<RectTransform>();
        v.deathWindow = p.deathWindow;
        v.pauseWindow = p.pauseWindow;
    });
    return p;
}

}  // namespace gw
