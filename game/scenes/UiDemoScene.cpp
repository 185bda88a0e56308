/*
 * Builds two interface samples entirely in code: a full-screen showcase and a compact strip to lay
 * over another scene. Each makes its own canvas with a 1280 by 720 reference size and hangs its
 * widgets on one panel. UiDemoMotion, added to that panel, then animates the fills every frame.
 * Click handlers outlive the functions that subscribe them, so they hold their counters through
 * shared pointers and reach widgets through Refs.
 */
#include "game/scenes/UiDemoScene.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Sounds.h"

namespace gw {
namespace {
// Keeps the demo's bar and dial moving so changes to the draw list show.
class UiDemoMotion : public Component {
public:
    // Either may stay empty, as the dial does on the strip, so Update tests each before use.
    Ref<Image> bar, dial;
    void Update() override {
        float t = Time::realtimeSinceStartup();
        // Swings between 0 and 1 about every 4.8 seconds (2 pi / 1.3), starting from 0.5 at time
        // 0.
        if (bar) bar->fillAmount = 0.5f + 0.5f * std::sin(t * 1.3f);
        // Fills in 4 seconds and then drops back to empty: at 5 seconds, 1.25 wraps to 0.25.
        if (dial) dial->fillAmount = std::fmod(t * 0.25f, 1.0f);
    }
};

// The last byte is the alpha: 0xFFFFFFCC is white at 204/255, or 80 percent.
Color Hex(uint32_t rgba) { return Color::FromHex(rgba); }
}  // namespace

void BuildUiDemoScene(Scene& /*scene*/) {
    Canvas* canvas = UiFactory::MakeCanvas("UiDemo", {1280, 720}, 0.5f);
    Transform* root = &canvas->transform();
    // The backdrop, shadow and panel are made from back to front. The backdrop is decoration and
    // must not catch the pointer.
    UiFactory::Panel(root, "Backdrop", UiAnchors::Stretch(), {0, 0}, Hex(0x123A5CFF))->raycastTarget = false;

    // The shadow is 40 units larger than the panel each way and shifted by (8, -10), so it shows
    // 28 units on the right and 30 below, but 12 on the left and 10 above.
    UiFactory::Panel(root, "Shadow", UiAnchors::Center({8, -10}), {940, 600}, Color(0, 0, 0, 0.8f),
                     ProceduralSprites::SoftShadow(18, 24))
        ->raycastTarget = false;
    Image* panel = UiFactory::Panel(root, "Panel", UiAnchors::Center(), {900, 560}, Hex(0xF3E9D2FF),
                                    ProceduralSprites::RoundedRect(18));
    Transform* p = &panel->transform();

    UiFactory::Label(p, "Title", "Gullwake interface", 40, UiAnchors::Top({0, -20}), {820, 50}, Hex(0x1D3557FF));
    UiFactory::Label(p, "Greeting", "Привет, капитан! Золото: 120", 26, UiAnchors::Top({0, -76}), {820, 36},
                     Hex(0x8D2B1FFF));

    // Button with a click counter and a click sound.
    Button* press = UiFactory::MakeButton(p, "PressMe", "Press me", UiAnchors::TopLeft({40, -140}), {240, 70});
    Text* count = UiFactory::Label(p, "Count", "Clicks: 0", 24, UiAnchors::TopLeft({40, -220}), {240, 34}, Hex(0x1D3557FF));
    // Played through the "Sounds" mixer group, so the click follows that group's settings.
    auto* speaker = panel->gameObject().AddComponent<AudioSource>(
        [](AudioSource& s) { s.outputAudioMixerGroup = AudioMixer::Default().FindGroup("Sounds"); });
    Ref<Text> countRef = count;
    Ref<AudioSource> speakerRef = speaker;
    // Shared because the count must live as long as the handler, after this function has returned.
    auto clicks = std::make_shared<int>(0);
    // The count and the log line don't depend on the widgets: if the label or the speaker is gone,
    // its step is skipped.
    press->onClick.Subscribe([countRef, speakerRef, clicks] {
        ++*clicks;
        Log::Info("Demo button clicked {0}", *clicks);
        if (countRef) countRef->text = fmt::format("Clicks: {0}", *clicks);
        if (speakerRef) speakerRef->PlayOneShot(Sounds::Click());
    });
    Button* off = UiFactory::MakeButton(p, "Disabled", "Disabled", UiAnchors::TopLeft({40, -270}), {240, 60},
                                        Hex(0x6C757DFF));
    off->interactable = false;

    // A bar, a dial and a ring.
    UiFactory::Label(p, "BarLabel", "Hull", 22, UiAnchors::TopLeft({40, -350}), {240, 30}, Hex(0x1D3557FF),
                     TextAnchor::MiddleLeft);
    // The 0.7 lasts until the first Update of UiDemoMotion, which overwrites it.
    Image* bar = UiFactory::Bar(p, "HullBar", UiAnchors::TopLeft({40, -385}), {240, 24}, Hex(0x333333FF), Hex(0x2A9D8FFF), 0.7f);
    Image* dial = UiFactory::Panel(p, "Dial", UiAnchors::TopLeft({80, -425}), {110, 110}, Hex(0xE76F51FF),
                                   ProceduralSprites::Circle(128));
    // fillAmount has an effect on a Filled image; without this the dial would stay a whole circle
    // however the motion sets it.
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = Image::Origin360Top;
    // Both shapes share the centre (135, -480), and the ring reaches 5 units beyond the dial on
    // each side.
    UiFactory::Panel(p, "Ring", UiAnchors::TopLeft({75, -420}), {120, 120}, Hex(0x1D3557FF), ProceduralSprites::Ring(128, 10))
        ->raycastTarget = false;
    panel->gameObject().AddComponent<UiDemoMotion>([&](UiDemoMotion& m) {
        m.bar = bar;
        m.dial = dial;
    });

    // A scroll list of cargo in two languages.
    ScrollRect* list = UiFactory::ScrollList(p, "List", UiAnchors::TopRight({-40, -140}), {500, 380}, true,
                                             Color(0.1f, 0.2f, 0.3f, 0.25f));
    const char* names[] = {"Fish / Рыба", "Rum / Ром", "Silk / Шёлк", "Spice / Пряности", "Wood / Дерево"};
    const int items = 20;
    // The content grows to fit its rows: 20 rows of 56, 19 gaps of 8 and 16 of padding make 1288
    // units, far more than the 380 in view, so there is something to scroll.
    list->content->gameObject().AddComponent<LayoutGroup>([](LayoutGroup& g) {
        g.spacing = 8;
        g.padding = {8, 8, 8, 8};
        g.fitContent = true;
    });
    // Five names serve twenty rows: row 0 reads "1. Fish" and row 5 reads "6. Fish" again. Odd and
    // even rows differ in shade to keep them apart.
    for (int i = 0; i < items; ++i) {
        Image* row = UiFactory::Panel(&list->content->transform(), fmt::format("Item{0}", i), UiAnchors::Center(), {0, 56},
                                      i % 2 ? Hex(0xFFFFFFCC) : Hex(0xE9DCC0FF), ProceduralSprites::RoundedRect(10));
        UiFactory::Label(&row->transform(), "Name", fmt::format("{0}. {1}", i + 1, names[i % 5]), 22,
                         UiAnchors::Stretch(), {-32, 0}, Hex(0x1D3557FF), TextAnchor::MiddleLeft);
    }
}

// Needs no scene handed in, because everything hangs on its own canvas.
void AddInterfaceSample() {
    Canvas* canvas = UiFactory::MakeCanvas("Sample", {1280, 720}, 0.5f);
    // Between the ships and the lower sea, clear of both.
    Image* strip = UiFactory::Panel(&canvas->transform(), "Strip", UiAnchors::Bottom({0, 186}), {1040, 84},
                                    Color(0.06f, 0.14f, 0.24f, 0.82f), ProceduralSprites::RoundedRect(14));
    Transform* s = &strip->transform();
    UiFactory::Label(s, "English", "Gullwake interface", 22, UiAnchors::TopLeft({20, -10}), {260, 30}, Color::White(),
                     TextAnchor::MiddleLeft);
    UiFactory::Label(s, "Russian", "Привет, капитан!", 22, UiAnchors::TopLeft({20, -44}), {260, 30}, Hex(0xFFD166FF),
                     TextAnchor::MiddleLeft);
    Button* fire = UiFactory::MakeButton(s, "Fire", "Fire!", UiAnchors::TopLeft({300, -17}), {140, 50}, Hex(0xE63946FF));
    auto fired = std::make_shared<int>(0);
    // Incremented before it is logged, so the first click reports 1.
    fire->onClick.Subscribe([fired] { Log::Info("Sample fired {0}", ++*fired); });
    UiFactory::Label(s, "HullLabel", "Hull", 18, UiAnchors::TopLeft({470, -12}), {200, 24}, Color::White(), TextAnchor::MiddleLeft);
    Image* bar = UiFactory::Bar(s, "HullBar", UiAnchors::TopLeft({470, -42}), {220, 22}, Hex(0x1B263BFF), Hex(0x52B788FF), 0.65f);
    ScrollRect* list = UiFactory::ScrollList(s, "Cargo", UiAnchors::TopRight({-16, -8}), {300, 68}, true, Color(1, 1, 1, 0.15f));
    // Six rows of 26, five gaps of 4 and 8 of padding make 184 units in a 68-unit view, so even
    // this short list scrolls.
    list->content->gameObject().AddComponent<LayoutGroup>([](LayoutGroup& g) {
        g.spacing = 4;
        g.padding = {4, 4, 4, 4};
        g.fitContent = true;
    });
    const char* cargo[] = {"Fish / Рыба", "Rum / Ром", "Silk / Шёлк", "Spice / Пряности", "Wood / Дерево", "Gold / Золото"};
    // The limit is written apart from the array, so it must change with the number of cargo names
    // or the index runs past the end.
    for (int i = 0; i < 6; ++i) {
        Image* row = UiFactory::Panel(&list->content->transform(), fmt::format("Row{0}", i), UiAnchors::Center(), {0, 26},
                                      Color(1, 1, 1, i % 2 ? 0.25f : 0.4f));
        UiFactory::Label(&row->transform(), "Name", cargo[i], 17, UiAnchors::Stretch(), {-16, 0}, Color::White(),
                         TextAnchor::MiddleLeft);
    }
    strip->gameObject().AddComponent<UiDemoMotion>([&](UiDemoMotion& m) { m.bar = bar; });
}

}  // namespace gw
