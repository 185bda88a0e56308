/*
 * Builds the controls page and the access page of the settings window up front, then puts the two
 * buttons that show them into the caller's row. On the controls page a key button starts a wait,
 * the page's per-frame update looks for a newly pressed key, binds it and redraws the labels. The
 * access buttons just store a new value; their labels follow through the settings' change event.
 * Click handlers reach pages and windows through Ref handles and test them first, so a click after
 * the target is gone does nothing.
 */
#include "game/templates/ControlsTemplate.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AccessSettings.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/Controls.h"
#include "game/ui/PopupWindow.h"

namespace gw {
namespace {

// What a pad button is called on the page: the names printed on most pads.
const char* PadGlyph(PadButton b) {
    switch (b) {
        case PadButton::LeftShoulder: return "LB";
        case PadButton::RightShoulder: return "RB";
        case PadButton::LeftTrigger: return "LT";
        case PadButton::RightTrigger: return "RT";
        case PadButton::A: return "A";
        case PadButton::B: return "B";
        case PadButton::X: return "X";
        case PadButton::Y: return "Y";
        case PadButton::Back: return "Back";
        case PadButton::Start: return "Start";
        default: return "";
    }
}

// Puts a one-character name in upper case, so "a" reads "A", and leaves longer names as they come.
// The cast to unsigned char matters because toupper is undefined for negative char values.
std::string KeyLabel(Key k) {
    std::string n = Input::KeyName(k);
    if (n.size() == 1) n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
    return n;
}

// The controls page: shows the bindings and takes a new key for the action whose key button
// was pressed.
class ControlsPage : public Component {
public:
    // Indexed by the number of the GameAction. BuildControls fills the entries after the component
    // has been added, so Refresh has to cope with empty ones.
    std::array<Ref<Text>, Controls::kRebindable> keyTexts;
    Ref<Text> padLine;
    // Number of the action waiting for a key, or -1 when none is.
    int capturing = -1;

    // Drops a wait left over from the last showing, so a page closed in the middle of one doesn't
    // reopen still listening for a key.
    void OnEnable() override {
        capturing = -1;
        Refresh();
    }
    // Pressing a second key button during a wait moves the wait to that action; the full redraw
    // gives the first row its key name back.
    void Capture(int action) {
        capturing = action;
        Refresh();
    }
    // Rewrites all the labels from the current bindings. Nothing announces a changed binding to
    // this page, so whoever changes one has to call this.
    void Refresh() {
        for (int i = 0; i < Controls::kRebindable; ++i)
            if (Text* t = keyTexts[static_cast<size_t>(i)].get())
                t->text = i == capturing ? Texts::Get("controls_press_key") : KeyLabel(Controls::KeyFor(static_cast<GameAction>(i)));
        if (Text* p = padLine.get()) p->text = Input::PadConnected() ? Input::PadName() : Texts::Get("controls_no_pad");
    }
    void Update() override {
        // Runs before the test for a wait, so the pad's name stays current even when no key is
        // being taken.
        if (Text* p = padLine.get()) {
            const std::string want = Input::PadConnected() ? Input::PadName() : Texts::Get("controls_no_pad");
            if (p->text != want) p->text = want;   // a pad plugged in or pulled out while the page shows
        }
        if (capturing < 0) return;
        // Tested ahead of the scan below, which would otherwise see Escape as a candidate for the
        // new key.
        if (Input::GetKeyDown(Key::Escape)) {   // keeps the old key (the back key closes the page too)
            capturing = -1;
            Refresh();
            return;
        }
        // Starts at 1, passing over the key with value 0. If two keys go down in the same frame,
        // the one with the lower number is taken.
        for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
            const Key key = static_cast<Key>(k);
            // A kept key is passed over without ending the wait, so the row goes on asking until
            // another key or Escape comes.
            if (!Input::GetKeyDown(key) || Controls::IsKeptKey(key)) continue;
            Controls::Bind(static_cast<GameAction>(capturing), key);
            // The wait has to end before the redraw, or the row would still show the prompt
            // instead of its new key.
            capturing = -1;
            Refresh();
            return;
        }
    }
};

// The access page's buttons show their values; each press steps to the next one.
class AccessPage : public Component {
public:
    Ref<Text> scale, motion, dead, response;

    // The event reports just later changes, so the page also refreshes here to show the values as
    // they stand.
    void OnEnable() override {
        token_ = AccessSettings::onChanged().Subscribe([this] { Refresh(); });
        Refresh();
    }
    // The handler holds a bare this, so it must be taken off the event before the page can go
    // away.
    void OnDisable() override { AccessSettings::onChanged().Unsubscribe(token_); }
    void Refresh() {
        if (Text* t = scale.get()) t->text = std::to_string(AccessSettings::InterfaceScale()) + " %";
        if (Text* t = motion.get()) t->text = Texts::Get(AccessSettings::ReducedMotion() ? "settings_on" : "settings_off");
        if (Text* t = dead.get()) t->text = std::to_string(AccessSettings::StickDeadZone()) + " %";
        if (Text* t = response.get()) t->text = std::to_string(AccessSettings::StickResponse()) + " %";
    }

private:
    EventToken token_ = 0;
};

// Returns the first step above now, or the first step of all when there is none. With 75, 100,
// 125, 150: 100 gives 125, a stored 110 also gives 125, and 150 wraps to 75. The steps must be in
// rising order and there must be at least one.
template <size_t N>
int NextOf(const std::array<int, N>& steps, int now) {
    for (size_t i = 0; i < N; ++i)
        if (steps[i] > now) return steps[i];
    return steps[0];
}

// Distance from the top of one row to the top of the next.
constexpr float kRow = 48.0f;

// A row: the label by language key on the left, a value button on the right.
Button* ValueRow(Transform* body, const std::string& name, const std::string& labelKey, int index, float valueRight,
                 Text** value) {
    // Spans the body's width and hangs from its top: row 2 starts 96 down. A height of 42 within
    // the 48 pitch leaves a gap of 6 between rows.
    RectTransform* row = UiFactory::Element(body, name, UiAnchors{{0, 1}, {1, 1}, {0.5f, 1}, {0, -kRow * index}}, {0, kRow - 6.0f});
    Text* label = WindowTemplates::AddLabel(&row->transform(), "Label", labelKey, 24, UiAnchors::Stretch(), {0, 0}, Color::White(),
                                            TextAnchor::MiddleLeft);
    // Keeps the label clear of the button: 160 for its width plus a gap of 10, on top of the
    // button's own distance from the right edge. With valueRight 8 that reserves 178.
    label->rectTransform().Stretch(12.0f, 0.0f, valueRight + 170.0f, 0.0f);
    // A long translation shrinks on its one line, down to the button font's minimum, rather than
    // wrapping out of the row.
    label->wrap = false;
    label->bestFit = true;
    label->maxSize = 24;
    label->minSize = WindowTemplates::kButtonMinFont;
    Button* b = WindowTemplates::AddButton(&row->transform(), "Value", "", UiAnchors::At({1.0f, 0.5f}, {-valueRight, 0}),
                                           {160, kRow - 10.0f}, WindowTemplates::kSecondary);
    // The page writes the value (a button made without a text key has no label of its own).
    *value = UiFactory::Label(&b->transform(), "Text", "", 24, UiAnchors::Stretch(), {-16, 0}, Color::White());
    (*value)->raycastTarget = false;
    return b;
}

// A settings page: a window of its own over the settings window, closed by the back key.
WindowParts SettingsPageWindow(const char* name, const char* titleKey, Vector2 size, int32_t backPriority) {
    WindowLayout layout;
    layout.name = name;
    layout.titleKey = titleKey;
    layout.size = size;
    layout.backPriority = backPriority;
    return WindowTemplates::Build(layout);
}

// Adds the page to the window's root first, then hands it the labels as the rows are made. Row
// order follows the numbers of GameAction, which also index keyTexts.
PopupWindow* BuildControls(int32_t backPriority) {
    WindowParts w = SettingsPageWindow("ControlsWindow", "controls_title", {720, 600}, backPriority);
    Transform* body = &w.body->transform();
    auto* page = w.root->AddComponent<ControlsPage>();
    Ref<ControlsPage> pageRef(page);
    for (int i = 0; i < Controls::kRebindable; ++i) {
        const auto a = static_cast<GameAction>(i);
        Text* keyText = nullptr;
        // The 96 on the right makes room for the pad button's name: that label is 80 wide and sits
        // 8 from the edge, so it ends at 88, 8 short of the key button.
        Button* key = ValueRow(body, std::string("Action_") + Controls::Id(a), std::string("controls_") + Controls::Id(a), i, 96.0f,
                               &keyText);
        key->gameObject().name = "Key";
        page->keyTexts[static_cast<size_t>(i)] = keyText;
        key->onClick.Subscribe([pageRef, i] {
            if (pageRef) pageRef->Capture(i);
        });
        // Parented to the row, not to the key button, so it stands beside the button.
        Text* pad = UiFactory::Label(key->transform().parent(), "Pad", PadGlyph(Controls::PadFor(a)), 22,
                                     UiAnchors::At({1.0f, 0.5f}, {-8, 0}), {80, kRow - 10.0f}, WindowTemplates::kGold,
                                     TextAnchor::MiddleCenter);
        pad->raycastTarget = false;
    }
    // Just under the last row; with eight rows this would be -388.
    const float below = -kRow * Controls::kRebindable - 4.0f;
    Text* fixed = WindowTemplates::AddLabel(body, "Fixed", "controls_fixed", 18, UiAnchors::TopLeft({12, below}), {656, 48},
                                            Color(0.8f, 0.86f, 0.92f, 1.0f), TextAnchor::UpperLeft);
    fixed->wrap = true;
    // Made empty; the page's Refresh or Update writes the pad's name or the "no pad" text.
    Text* padLine = UiFactory::Label(body, "PadName", "", 18, UiAnchors::BottomLeft({12, 8}), {400, 30}, WindowTemplates::kGold,
                                     TextAnchor::MiddleLeft);
    padLine->raycastTarget = false;
    page->padLine = padLine;
    Button* defaults = WindowTemplates::AddButton(body, "Defaults", "controls_defaults", UiAnchors::BottomRight({-8, 8}), {210, 52},
                                                  WindowTemplates::kSecondary);
    // The redraw must follow the restore, as the labels read the bindings at that moment.
    defaults->onClick.Subscribe([pageRef] {
        Controls::RestoreDefaults();
        if (pageRef) pageRef->Refresh();
    });
    return w.popup;
}

// The variable t is reused for all four rows, so each label must be stored in the page before the
// next ValueRow call overwrites it.
PopupWindow* BuildAccess(int32_t backPriority) {
    WindowParts w = SettingsPageWindow("AccessWindow", "access_title", {620, 340}, backPriority);
    Transform* body = &w.body->transform();
    auto* page = w.root->AddComponent<AccessPage>();
    Text* t = nullptr;
    Button* scale = ValueRow(body, "Scale", "access_scale", 0, 8.0f, &t);
    page->scale = t;
    // Sets the value and leaves the label alone: AccessPage rewrites it when the change event
    // comes.
    scale->onClick.Subscribe([] { AccessSettings::SetInterfaceScale(NextOf(std::array{75, 100, 125, 150}, AccessSettings::InterfaceScale())); });
    Button* motion = ValueRow(body, "Motion", "access_motion", 1, 8.0f, &t);
    page->motion = t;
    motion->onClick.Subscribe([] { AccessSettings::SetReducedMotion(!AccessSettings::ReducedMotion()); });
    Button* dead = ValueRow(body, "DeadZone", "access_dead", 2, 8.0f, &t);
    page->dead = t;
    dead->onClick.Subscribe([] { AccessSettings::SetStickDeadZone(NextOf(std::array{5, 10, 15, 20, 30, 40}, AccessSettings::StickDeadZone())); });
    Button* response = ValueRow(body, "Response", "access_response", 3, 8.0f, &t);
    page->response = t;
    response->onClick.Subscribe([] { AccessSettings::SetStickResponse(NextOf(std::array{50, 100, 150, 200, 300}, AccessSettings::StickResponse())); });
    return w.popup;
}

}  // namespace

// Both pages get a back priority five above the caller's, which ranks them apart from the settings
// window they open over.
void ControlsTemplate::Build(Transform* row, int32_t backPriority) {
    PopupWindow* controls = BuildControls(backPriority + 5);
    PopupWindow* access = BuildAccess(backPriority + 5);
    Ref<PopupWindow> controlsRef(controls), accessRef(access);
    Button* c = WindowTemplates::AddButton(row, "Controls", "settings_controls", UiAnchors::At({0.0f, 0.5f}, {8, 0}), {260, 50},
                                           WindowTemplates::kSecondary);
    c->onClick.Subscribe([controlsRef] {
        if (controlsRef) controlsRef->ShowIfHidden();
    });
    Button* a = WindowTemplates::AddButton(row, "Access", "settings_access", UiAnchors::At({1.0f, 0.5f}, {-8, 0}), {260, 50},
                                           WindowTemplates::kSecondary);
    a->onClick.Subscribe([accessRef] {
        if (accessRef) accessRef->ShowIfHidden();
    });
}

}  // namespace gw
