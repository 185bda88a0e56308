#pragma once
// FocusNavigator: works the top window without a pointer. One per scene (beside the back-key
// processor). While a window is open one of its buttons has the focus, drawn with a ring
// round it: opening a window focuses its first button; the arrow keys, the d-pad and the left
// stick move the focus to the nearest button that way; Enter (a pad's A) presses it; Tab (a
// pad's right shoulder) shows the window's next tab, or in a window without tabs moves to
// the next button. A focused button in a scrolled list is scrolled into view.
//
// The focus order of a window is its usable buttons in reading order (rows from the top,
// each from the left) with the window's cross last. With no window open nothing has the
// focus: the sea is played with the action keys (Controls).
//
// It also lets the screensaver come while the game is paused or a window is open.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/Controls.h"

namespace gw {

class Button;
class Image;
class PopupWindow;

class FocusNavigator : public Component {
public:
    void Update() override;
    void LateUpdate() override;               // the ring follows the focused button
    void OnDisable() override;

    static Button* Focused();                 // may be null
    static std::string FocusedPath();         // "Windows/PausePanel/Box/Body/Resume", empty without focus
    static std::vector<Button*> FocusOrder(PopupWindow& window);
    // The button a step that way (FocusUp ... FocusRight) goes to from `from`, or null.
    static Button* Neighbour(const std::vector<Button*>& order, const Button& from, GameAction direction);
    static void Focus(Button* b);             // a button of the top window (tests, a window that picks its own)
    static GameObject* Ring();                // the ring's object while it shows, else null
};

// The tab buttons of a window, in order, for the Tab key (and the tab shown now).
class WindowTabs : public Component {
public:
    std::vector<Ref<Button>> tabs;
    int current = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Next();                              // click the tab after the current one

private:
    std::vector<uint64_t> tokens_;
};

}  // namespace gw
