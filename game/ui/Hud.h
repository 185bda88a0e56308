#pragma once
// Hud: the sea scene's heads-up display: the stick, the four fire buttons, gold and the
// cargo hold, the captured-island counter, the pause button with its overlay, the death
// overlay with its two ways back, and the layer where floating lines and bars appear.
#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ship/ControlStick.h"

namespace gw {

class Button;
class ControlStick;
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
    GameObject* deathPanel = nullptr;
    Button* reviveButton = nullptr;
    Button* respawnButton = nullptr;
    GameObject* pausePanel = nullptr;
    Button* pauseButton = nullptr;
    Button* resumeButton = nullptr;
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
    Ref<GameObject> deathPanel;
    Ref<GameObject> pausePanel;
    Ref<SceneInfo> hub;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowDeath(bool show);
    void TogglePause();

private:
    void Refresh();
    EventToken valueToken_ = 0;
    bool dirty_ = true;
    int lastIslandsHeld_ = -1;
    int lastIslandsTotal_ = -1;
};

}  // namespace gw
