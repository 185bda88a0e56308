/*
 * Builds the settings window as rows placed by index under its body, most of them a label and a
 * button whose press goes to a switch component on that same button. Build makes the window first
 * because every row hangs from its body, then fills rows 0 to 7 from the top down. Each press
 * handler holds a Ref to its switch and tests it before use. EnsureAudioSwitches stands apart from
 * the window: it puts the sound and music togglers in the persistent scene and remembers them in
 * run state, so they work whether or not the window is ever built.
 */
#include "game/templates/SettingsTemplate.h"

#include <string>

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/templates/ControlsTemplate.h"
#include "game/templates/LanguageChoice.h"
#include "game/ui/BtnSettingsSwitcher.h"
#include "game/ui/DifficultySwitch.h"
#include "game/ui/FullScreenSwitch.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/ReplaysSwitch.h"
#include "game/ui/SoundToggler.h"

namespace gw {
namespace {
// The distance from one row's top to the next. The rows themselves are 8 less, so each is 54 high
// with a gap of 8 below it, and row 3 starts 186 under the top of the body.
constexpr float kSettingsRowHeight = 62.0f;
const Color kOn(0.2f, 0.55f, 0.3f, 1.0f);
const Color kOff(0.35f, 0.38f, 0.42f, 1.0f);

// An empty slot is what tells EnsureAudioSwitches to build, so the object must be stored here once
// it is made.
struct AudioSwitchesSlot {
    Ref<GameObject> object;
};

// What MakeRow hands to the Bind functions: the button that takes the press, and the two pictures
// lying over it, of which the bound switch is given both.
struct SettingsRow {
    Button* toggle;
    GameObject* on;
    GameObject* off;
};

// A label on the left, and a button on the right that shows "On" or "Off".
SettingsRow MakeRow(Transform* body, const std::string& name, const std::string& labelKey, int index) {
    // Anchored to both top corners with a width change of 0, the row follows the body's width, and
    // only its y depends on the index: index 2 gives -124.
    RectTransform* row = UiFactory::Element(body, name, UiAnchors{{0, 1}, {1, 1}, {0.5f, 1}, {0, -kSettingsRowHeight * index}},
                                            {0, kSettingsRowHeight - 8.0f});
    Text* label = UiFactory::Label(&row->transform(), "Label", Texts::Get(labelKey), 26, UiAnchors::Stretch(), {0, 0},
                                   Color::White(), TextAnchor::MiddleLeft);
    // The label stops 200 short of the right edge, clear of the 160 wide button that sits 8 in
    // from it.
    label->rectTransform().Stretch(12.0f, 0.0f, 200.0f, 0.0f);
    LocalizedText::Set(label, labelKey);
    Button* toggle = WindowTemplates::AddButton(&row->transform(), "Toggle", "", UiAnchors::At({1.0f, 0.5f}, {-8, 0}),
                                                {160, kSettingsRowHeight - 12.0f}, Color::White());
    // Both pictures cover the whole button. They take no raycasts, so a tap on either still
    // reaches the button beneath.
    auto state = [&](const char* n, const char* key, Color c) {
        Image* img = UiFactory::Panel(&toggle->transform(), n, UiAnchors::Stretch(), {0, 0}, c,
                                      ProceduralSprites::RoundedRect(12));
        img->raycastTarget = false;
        LocalizedText::Set(
            UiFactory::Label(&img->transform(), "Text", Texts::Get(key), 24, UiAnchors::Stretch(), {0, 0}, Color::White()),
            key);
        return &img->gameObject();
    };
    SettingsRow r{toggle, state("On", "settings_on", kOn), state("Off", "settings_off", kOff)};
    return r;
}

// A switch of a stored setting; for the "muted" settings the "Off" picture is the true one.
void BindSetting(const SettingsRow& r, BtnSettingsSwitcher::SettingsVariable v, bool trueIsOn) {
    // For "Sound", passed false, btnEnabled gets the "Off" picture, since a stored true means
    // muted; for "FireZones", passed true, it gets the "On" picture.
    auto* sw = r.toggle->gameObject().AddComponent<BtnSettingsSwitcher>([&](BtnSettingsSwitcher& s) {
        s.settingsVariable = v;
        s.btnEnabled = trueIsOn ? r.on : r.off;
        s.btnDisabled = trueIsOn ? r.off : r.on;
    });
    Ref<BtnSettingsSwitcher> ref(sw);
    r.toggle->onClick.Subscribe([ref] {
        if (ref) ref->Toggle();
    });
}
// A switch with its own component (full screen, replays): its pictures are the row's, its
// Toggle the row's press.
template <typename Switch>
void BindSwitch(const SettingsRow& r) {
    // Switch must have btnEnabled, btnDisabled and Toggle(); a type without one of them fails to
    // compile here.
    auto* sw = r.toggle->gameObject().AddComponent<Switch>([&](Switch& s) {
        s.btnEnabled = r.on;
        s.btnDisabled = r.off;
    });
    Ref<Switch> ref(sw);
    r.toggle->onClick.Subscribe([ref] {
        if (ref) ref->Toggle();
    });
}
}  // namespace

namespace SettingsTemplate {

SettingsParts Build(int32_t backPriority) {
    SettingsParts p;
    WindowLayout layout;
    layout.name = "Settings";
    layout.titleKey = "settings_title";
    // The height is 420 + 3 * 62 = 606. The eight rows end 7 * 62 + 54 = 488 below the top of the
    // body, so another row needs more height here.
    layout.size = {620, 420 + 3 * kSettingsRowHeight};
    layout.backPriority = backPriority;
    p.window = WindowTemplates::Build(layout);
    Transform* body = &p.window.body->transform();
    BindSetting(MakeRow(body, "Sound", "settings_sound", 0), BtnSettingsSwitcher::SV_SOUND, false);
    BindSetting(MakeRow(body, "Music", "settings_music", 1), BtnSettingsSwitcher::SV_MUSIC, false);
    BindSetting(MakeRow(body, "FireZones", "settings_firezones", 2), BtnSettingsSwitcher::SV_FIREZONE, true);
    BindSwitch<FullScreenSwitch>(MakeRow(body, "FullScreen", "settings_fullscreen", 3));
    // Row 4 is placed by hand with the same anchors and height as MakeRow uses, because
    // LanguageChoice fills it instead of a toggle. Rows after it must count it: "Difficulty" is
    // index 5.
    p.languageRow = UiFactory::Element(body, "LanguageRow", UiAnchors{{0, 1}, {1, 1}, {0.5f, 1}, {0, -kSettingsRowHeight * 4}},
                                       {0, kSettingsRowHeight - 8.0f});
    LanguageChoice::Build(p.languageRow);
    // Difficulty: one button that steps Easy, Normal, Hard and shows the level chosen.
    SettingsRow level = MakeRow(body, "Difficulty", "settings_difficulty", 5);
    // MakeRow's two pictures can show only two states and difficulty has three, so both go and a
    // single face with a changing text takes their place. Do not pass this row to a Bind function,
    // as its on and off are gone.
    Destroy(level.on);
    Destroy(level.off);
    Image* face = UiFactory::Panel(&level.toggle->transform(), "Level", UiAnchors::Stretch(), {0, 0}, kOff,
                                   ProceduralSprites::RoundedRect(12));
    face->raycastTarget = false;
    Text* name = UiFactory::Label(&face->transform(), "Text", "", 24, UiAnchors::Stretch(), {0, 0}, Color::White());
    auto* sw = level.toggle->gameObject().AddComponent<DifficultySwitch>([&](DifficultySwitch& d) { d.label = name; });
    Ref<DifficultySwitch> swRef(sw);
    level.toggle->onClick.Subscribe([swRef] {
        if (swRef) swRef->Next();
    });
    BindSwitch<ReplaysSwitch>(MakeRow(body, "Replays", "settings_replays", 6));
    // The controls page and the access options.
    RectTransform* pages = UiFactory::Element(body, "PagesRow", UiAnchors{{0, 1}, {1, 1}, {0.5f, 1}, {0, -kSettingsRowHeight * 7}},
                                              {0, kSettingsRowHeight - 8.0f});
    ControlsTemplate::Build(&pages->transform(), backPriority);
    return p;
}

// May be called from any scene: while the slot holds an object it returns at once, so a second
// pair of togglers is not made.
void EnsureAudioSwitches() {
    AudioSwitchesSlot& slot = RunState<AudioSwitchesSlot>();
    if (slot.object) return;
    SceneManager::BuildPersistent([&] {
        GameObject* go = GameObject::Create("AudioSettings");
        // Two togglers of the same type share the object; the setting and the volume key keep them
        // apart, so the two must be changed together.
        go->AddComponent<SoundToggler>([](SoundToggler& t) {
            t.settingsVariable = SoundToggler::SV_SOUND;
            t.volumeKey = "SoundsVolume";
        });
        go->AddComponent<SoundToggler>([](SoundToggler& t) {
            t.settingsVariable = SoundToggler::SV_MUSIC;
            t.volumeKey = "MusicVolume";
        });
        slot.object = go;
    });
}

}  // namespace SettingsTemplate
}  // namespace gw
