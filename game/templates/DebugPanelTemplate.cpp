/*
 * Builds the debug window, its wipe question and the object that carries their logic, then wires
 * the buttons. Both windows come first, because the DebugPanel component on the separate tools
 * object takes pointers to them, along with the status line, the slow motion and the showers. The
 * Weather object has to be in the target scene beforehand, or the panel gets no showers.
 */
#include "game/templates/DebugPanelTemplate.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/debug/DebugPanel.h"
#include "game/debug/DebugTools.h"
#include "game/environment/SlowMo.h"
#include "game/environment/WeatherRain.h"
#include "game/localisation/LocalizedText.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/PopupWindow.h"

namespace gw {
namespace {
// Searches only the scene's root objects for Weather, then looks for Showers under it. The result
// is null when there is no such child or it has no WeatherRain, so callers have to check.
WeatherRain* FindShowers() {
    for (GameObject* r : SceneManager::TargetScene().roots())
        if (r->name == "Weather")
            if (Transform* t = r->transform().Find("Showers")) return t->gameObject().GetComponent<WeatherRain>();
    return nullptr;
}
}  // namespace

DebugPanel* DebugPanelTemplate::Build() {
    // Tested before anything is created, so a run without debug tools gets no leftover windows or
    // objects.
    if (!DebugTools::Allowed()) return nullptr;
    WindowLayout layout;
    layout.name = "DebugPanel";
    layout.titleKey = "debug_title";
    layout.size = {640, 470};
    layout.pauseGame = false;   // what the buttons do is seen at once
    WindowParts w = WindowTemplates::Build(layout);

    WindowLayout ask;
    ask.name = "DebugWipe";
    ask.titleKey = "debug_wipe_title";
    ask.size = {600, 300};
    ask.backPriority = BackPriority::Dialog;
    ask.closeButton = false;
    WindowParts q = WindowTemplates::Build(ask);
    Text* question = UiFactory::Label(&q.body->transform(), "Question", "debug_wipe_question", 22, UiAnchors::Top({0, -4}),
                                      {540, 90}, Color::White());
    LocalizedText::Set(question, "debug_wipe_question");
    Button* yes = WindowTemplates::AddButton(&q.body->transform(), "Yes", "debug_wipe_yes", UiAnchors::Bottom({-125, 10}),
                                             {220, 64}, WindowTemplates::kDanger);
    Button* no = WindowTemplates::AddButton(&q.body->transform(), "No", "debug_wipe_no", UiAnchors::Bottom({125, 10}), {220, 64});

    GameObject* tools = GameObject::Create("DebugTools");
    auto* slow = tools->AddComponent<SlowMo>();
    // Added switched off, so that slow motion is not running from the start; the panel gets the
    // pointer below.
    slow->SetEnabled(false);
    WeatherRain* showers = FindShowers();
    if (showers)
        if (auto* hiss = showers->GetComponent<AudioSource>()) slow->audios = {hiss};
    Text* status = UiFactory::Label(&w.body->transform(), "Status", "", 20, UiAnchors::Bottom({0, 0}), {580, 40},
                                    Color(1.0f, 0.9f, 0.6f));
    auto* panel = tools->AddComponent<DebugPanel>([&](DebugPanel& d) {   // on an object that is always awake, for F10
        d.window = w.popup;
        d.confirmWipe = q.popup;
        d.status = status;
        d.weather = showers;
        d.slowMo = slow;
    });
    // The click handlers outlive this function, so they hold a Ref and test it at each click; once
    // the panel is gone, a click does nothing.
    Ref<DebugPanel> ref(panel);
    struct Entry {
        const char* name;
        const char* key;
        void (DebugPanel::*act)();
    };
    // The order here is the order on screen, left to right and then down. A new action needs a row
    // here and a DebugPanel method that takes and returns nothing.
    const Entry entries[] = {{"Gold", "debug_gold", &DebugPanel::AddGold},
                             {"Cargo", "debug_cargo", &DebugPanel::AddCargo},
                             {"Battle", "debug_battle", &DebugPanel::StartTestBattle},
                             {"Weather", "debug_weather", &DebugPanel::InstantWeather},
                             {"Previews", "debug_previews", &DebugPanel::TakeIslandPreviews},
                             {"SlowMo", "debug_slowmo", &DebugPanel::ToggleSlowMotion},
                             {"Wipe", "debug_wipe", &DebugPanel::AskWipe}};
    int i = 0;
    for (const Entry& e : entries) {
        // Two columns, with rows 66 apart: entry 3 has i % 2 = 1 and i / 2 = 1, so it sits at x
        // 148, y -74. Wipe, entry 6, starts a fourth row at -8 - 198 = -206.
        float x = (i % 2 == 0) ? -148.0f : 148.0f, y = -8.0f - 66.0f * static_cast<float>(i / 2);
        Button* b = WindowTemplates::AddButton(&w.body->transform(), e.name, e.key, UiAnchors::Top({x, y}), {280, 56},
                                               e.act == &DebugPanel::AskWipe ? WindowTemplates::kDanger
                                                                            : WindowTemplates::kSecondary);
        // Copied out because the table is gone by the time of a click; the lambda keeps its own
        // member pointer.
        auto act = e.act;
        b->onClick.Subscribe([ref, act] {
            if (DebugPanel* d = ref.get()) (d->*act)();
        });
        ++i;
    }
    Ref<PopupWindow> qRef(q.popup);
    yes->onClick.Subscribe([ref] {
        if (DebugPanel* d = ref.get()) d->Wipe();
    });
    no->onClick.Subscribe([qRef] {
        if (qRef) qRef->HideWindow();
    });
    return panel;
}

}  // namespace gw
