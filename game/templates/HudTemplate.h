#pragma once
// The HUD template: the sea scene's heads-up display: the stick, the four fire buttons, gold
// and the cargo hold, the captured-island counter, the pause button with the pause window
// with the settings window and its quit dialog, the death window with its two ways back, and the layer where
// floating lines and bars appear. The windows are standard windows (WindowTemplates). Every
// sea scene builds it here; HudView (game/ui/Hud) keeps it up to date.
#include <array>

#include "game/templates/SettingsTemplate.h"

namespace gw {

class AmmoSelector;
class EnemyEdgeMarkers;
class IslandNameBanner;
class Button;
class ControlStick;
class FireButton;
class GameObject;
class PopupWindow;
class RectTransform;
class Transform;

struct HudParts {
    ControlStick* stick = nullptr;
    std::array<FireButton*, 4> fireButtons{};   // ahead, right, behind, left; hidden until a model has the guns
    AmmoSelector* ammo = nullptr;                // ball, fire ball, chain shot for the fire buttons
    EnemyEdgeMarkers* edgeMarkers = nullptr;     // arrows at the edge towards enemies off screen
    Transform* topStack = nullptr;               // the column of situation panels under the island counter
    IslandNameBanner* islandName = nullptr;      // the nearest island's name as the ship comes near (last in the stack)
    GameObject* popups = nullptr;                // parent of floating lines and bars
    GameObject* deathPanel = nullptr;            // the death window's object
    PopupWindow* deathWindow = nullptr;
    Button* reviveButton = nullptr;
    Button* respawnButton = nullptr;
    GameObject* pausePanel = nullptr;            // the pause window's object
    PopupWindow* pauseWindow = nullptr;
    Button* pauseButton = nullptr;
    Button* resumeButton = nullptr;
    Button* settingsButton = nullptr;            // on the pause window: opens the settings
    SettingsParts settings;                      // the settings window (room for the language row)
    Button* quitButton = nullptr;                // on the pause window: asks to quit
    RectTransform* linksRow = nullptr;           // on the pause window: "Rate", "Privacy", "Terms"
    PopupWindow* quitWindow = nullptr;           // "leave the game?"
    Button* quitYesButton = nullptr;
    Button* quitNoButton = nullptr;
};

struct ScreenAnchorFollow;

namespace Hud {
HudParts Build();                                  // the "HUD" canvas and everything on it
Transform* TopStack(Transform* hudCanvas);         // "HUD/TopStack", or the canvas itself when there is none
// Moves a panel into the top stack, above those already there (built later: shown higher up).
void AddToTopStack(Transform* hudCanvas, GameObject& panel);
// Keeps a button that hovers over a point of the world clear of the HUD: out of the bands its
// panels take at the screen's edges and under the top stack (numbers from ui.json).
void KeepClearOfPanels(Transform* hudCanvas, ScreenAnchorFollow& follow);
}  // namespace Hud

}  // namespace gw
