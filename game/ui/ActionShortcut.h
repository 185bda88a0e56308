#pragma once
// ActionShortcut: a key and a pad button for an on-screen button of the sea (a fire button,
// Dock, Attack, the sea gate): when its action is pressed while the button is shown and can be
// used, and no window covers the sea (or, for a button of a window, while that window is the
// top one), the button is clicked as a tap would click it. One
// press clicks one button, whichever of those sharing the action comes first.
#include "engine/scene/Component.h"
#include "game/ui/Controls.h"

namespace gw {

class Button;
class PopupWindow;

class ActionShortcut : public Component {
public:
    GameAction action = GameAction::Action;
    Ref<Button> button;   // the Button on this object when unset
    Ref<PopupWindow> window;   // set: works while this window is the top one (instead of with none open)

    void Awake() override;
    void Update() override;
};

}  // namespace gw
