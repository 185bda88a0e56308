#pragma once
// Hud: the sea scene's heads-up display: the stick, the four fire buttons, gold and the
// cargo hold, the captured-island counter, the pause button with the pause window and
// its quit dialog, the death window with its two ways back, and the layer where floating
// lines and bars appear. The windows are standard windows (WindowTemplates).
#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ship/ControlStick.h"

namespace gw {

class BackButtonProcessor;
class Button;
class ControlStick;
class PopupWindow;
class FireButton;
class GameObject;
class RespawnPlayer;
class SceneInfo;
class Text;
class RectTransform;

struct HudParts {
    ControlStick* stick = nullptr;
    std::array<FireButton*, 4> fireButtons{};   // ahead, right, behind, left
    GameObject* popups = nullptr;                // parent of floating lines and bars
    GameObject* deathPanel = nullptr;            // the death window's object
    PopupWindow* deathWindow = nullptr;
    Button* reviveButton = nullptr;
    Button* respawnButton = nullptr;
    GameObject* pausePanel = nullptr;            // the pause window's object
    PopupWindow* pauseWindow = nullptr;
    Button* pauseButton = nullptr;
    Button* resumeButton = nullptr;
    Button* quitButton = nullptr;                // on the pause window: asks to quit
    PopupWindow* quitWindow = nullptr;           // "leave the game?"
    Button* quitYesButton = nullptr;
    Button* quitNoButton = nullptr;
};

namespace Hud {
HudParts Build();                                  // the "HUD" canvas and everything on it
}  // namespace Hud

// Keeps the gold, cargo and island figures up to date and shows the overlays.
class HudView : public Component {
public:
    Ref<Text> goldText;
    Ref<Text> cargoText;
    Ref<RectTransform> holdPanel;   // grows with the lines of the hold
    Ref<Text> islandsText;
    Ref<PopupWindow> deathWindow;
    Ref<PopupWindow> pauseWindow;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowDeath(bool show);
    void TogglePause();             // open the pause window, or close it when open

private:
    void Refresh();
    EventToken valueToken_ = 0;
    bool dirty_ = true;
    int lastIslandsHeld_ = -1;
    int lastIslandsTotal_ = -1;
};

}  // namespace gw
