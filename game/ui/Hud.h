#pragma once
// HudView: the live part of the sea scene's heads-up display (built by the HUD template,
// game/templates/HudTemplate): gold and the cargo hold, and the pause and death windows
// (the captured-island counter is CapturedIslandsCounter).
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class PopupWindow;
class RectTransform;
class Text;

// Keeps the gold and cargo figures up to date and shows the windows.
class HudView : public Component {
public:
    Ref<Text> goldText;
    Ref<Component> goldPulse;       // enabled when gold comes in (a bounce), may be null
    Ref<Text> cargoText;
    Ref<RectTransform> holdPanel;   // grows with the lines of the hold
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
    EventToken languageToken_ = 0;
    bool dirty_ = true;
    int lastGold_ = -1;
};

}  // namespace gw
