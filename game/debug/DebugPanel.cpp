/*
 * Carries out the buttons of the developers' panel on the running game and reports results through
 * Say, in the status line and the log. Most of the work is done within the call, but the preview
 * pictures are taken by a routine spread over many frames. While it runs, `capturing_` keeps out
 * F10 and a second run. Wiping takes two steps: AskWipe only opens the confirmation, and Wipe
 * hands over to DebugTools, which quits the game.
 */
#include "game/debug/DebugPanel.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/debug/DebugTools.h"
#include "game/debug/ScriptHooks.h"
#include "game/economy/CargoKinds.h"
#include "game/environment/SlowMo.h"
#include "game/environment/WeatherRain.h"
#include "game/islands/IslandCapturable.h"
#include "game/localisation/Texts.h"
#include "game/templates/SeaShips.h"
#include "game/ui/PopupWindow.h"

namespace gw {

void DebugPanel::Say(const std::string& key, const std::string& a, const std::string& b) {
    std::string line;
    try {
        // The format comes from the text table at run time, so errors in it show up here.
        // Arguments a text has no placeholder for are ignored, which lets callers leave `a` and
        // `b` empty.
        line = fmt::format(fmt::runtime(Texts::Get(key)), a, b);
    } catch (const fmt::format_error&) {
        line = Texts::Get(key);   // a table with a broken placeholder still says something
    }
    if (Text* t = status.get()) t->text = line;
    Log::Info("Debug: {0}", line);
}

void DebugPanel::Update() {
    // Ignored while the previews are taken, as the interface is hidden then.
    if (Input::GetKeyDown(Key::F10) && !capturing_) Toggle();
}

void DebugPanel::Toggle() {
    PopupWindow* w = window.get();
    if (!w) return;
    if (w->IsOpen()) w->HideWindow();
    else w->ShowIfHidden();
}

void DebugPanel::AddGold() {
    PlayersResources::Add(nullptr, kGold);
    Say("debug_said_gold", std::to_string(kGold));
}

void DebugPanel::AddCargo() {
    for (CargoResource* r : CargoKinds::All()) r->Inc(kCargo);
    Say("debug_said_cargo", std::to_string(kCargo));
}

void DebugPanel::AskWipe() {
    if (PopupWindow* c = confirmWipe.get()) c->ShowIfHidden();
}

void DebugPanel::Wipe() { DebugTools::RequestWipeAndQuit(); }

void DebugPanel::StartTestBattle() {
    GameObject* p = SceneInfo::player();
    const Template* pirate = Templates::Find(SeaShips::kPirate);
    // With no player's ship or no pirate template nothing is spawned and nothing is said.
    if (!p || !pirate) return;
    Vector3 at = p->transform().position();
    float yaw = Vec::Yaw(p->transform().forward());
    GameObject* level = SceneInfo::levelHolder();
    for (int i = 0; i < kBattleShips; ++i) {
        // Ahead and to both sides, turned towards the ship.
        float a = yaw + (static_cast<float>(i) - 1.0f) * 50.0f;
        Vector3 pos = at + Vec::FromYaw(a) * 120.0f;
        Instantiate(*pirate, pos, Quat::Euler(0.0f, a + 180.0f, 0.0f), level ? &level->transform() : nullptr);
    }
    Say("debug_said_battle", std::to_string(kBattleShips));
}

void DebugPanel::InstantWeather() {
    if (WeatherRain* w = weather.get()) {
        w->DbgInstantWeather();
        Say("debug_said_weather");
    }
}

void DebugPanel::ToggleSlowMotion() {
    SlowMo* s = slowMo.get();
    if (!s) return;
    bool on = !s->enabled();
    s->SetEnabled(on);
    // Toggles only when the clock disagrees with the new setting. If time is already slow when
    // this is switched on, a toggle would bring back full speed.
    if (on != (Time::timeScale() == SlowMo::kSlow)) s->Toggle();   // on: slow now; off: full speed again
    Say(on ? "debug_said_slow_on" : "debug_said_slow_off");
}

void DebugPanel::TakeIslandPreviews() {
    if (capturing_) return;
    // Without the screenshot hook no picture can be taken, so this is said before any canvas is
    // hidden.
    if (!Hooks().screenshot) {
        Say("debug_said_previews_window");
        return;
    }
    StartRoutine(Previews());
}

Routine DebugPanel::Previews() {
    capturing_ = true;
    std::string dir = DebugTools::PreviewDir().empty() ? std::string("previews") : DebugTools::PreviewDir();
    // With an error code the call does not throw if the folder cannot be made; the routine goes
    // on.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Nothing of the interface in the pictures: every canvas is put away while they are taken.
    std::vector<Ref<GameObject>> hidden;
    for (GameObject* r : SceneManager::GetActiveScene().roots())
        if (r->activeSelf() && r->GetComponent<Canvas>()) {
            // Only canvases that were active are noted, so one that was hidden before stays hidden
            // afterwards.
            hidden.emplace_back(r);
            r->SetActive(false);
        }
    GameObject* camObj = GameObject::Create("PreviewCamera");
    Camera* main = Camera::main();
    camObj->AddComponent<Camera>([&](Camera& c) {
        c.depth = 50.0f;
        // The view settings of the main camera are copied so that the pictures match what the game
        // shows.
        if (main) {
            c.fieldOfView = main->fieldOfView;
            c.farClipPlane = main->farClipPlane;
            c.backgroundColor = main->backgroundColor;
        }
    });
    previews_ = 0;
    std::vector<Ref<IslandCapturable>> islands;
    // References are copied first because the routine waits between islands: one destroyed
    // meanwhile comes back null and is skipped.
    for (IslandCapturable* i : IslandCapturable::worldIslandsList()) islands.emplace_back(i);
    for (auto& ref : islands) {
        IslandCapturable* island = ref.get();
        if (!island) continue;
        Transform* view = island->transform().Find("ParkingCam");
        if (!view) continue;
        camObj->transform().SetPositionAndRotation(view->position(), view->rotation());
        co_await Wait::Frame();
        std::string path = fmt::format("{0}/island_{1}.png", dir, island->id);
        // Counts the requests the hook accepted; islands without a ParkingCam were passed over
        // above.
        if (Hooks().screenshot && Hooks().screenshot(path)) ++previews_;
        co_await Wait::Frames(2);   // the picture is the frame drawn after the request
    }
    DestroyImmediate(camObj);
    for (auto& h : hidden)
        if (h) h->SetActive(true);
    capturing_ = false;
    // Said last, when the canvases are back and the status line can be seen.
    Say("debug_said_previews", std::to_string(previews_), dir);
}

}  // namespace gw
