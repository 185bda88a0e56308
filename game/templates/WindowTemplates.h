#pragma once
// WindowTemplates: the one way to build a standard window, so every window of the game
// looks and behaves alike. A window is
//
//   <name>          full-screen dimmer (catches taps below it), PopupWindow, BackButton
//     Box           the panel that grows and shrinks (PopupWindow::window)
//       Title       text from the language tables (titleKey)
//       Close       the cross at the top right: hides the window
//       Body        an empty element for the window's own content
//
// built hidden on the scene's window layer. Show it with `popup->Show()` (or ShowIfHidden);
// the close button, the back key and `popup->HideWindow()` close it. While open it holds a
// pause request (unless pauseGame is off), it is named in the state line's "windows", and
// it plays the window sound as it opens and the click as its buttons are pressed.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/BackButton.h"

namespace gw {

class BackButton;
class BackButtonProcessor;
class Button;
class Canvas;
class GameObject;
class PopupWindow;
class RectTransform;
class RepeatableButton;
class Text;
class Transform;

struct WindowLayout {
    std::string name;                           // object name; the state line lists it while open
    std::string titleKey;                       // language key of the title; empty: no title
    Vector2 size{600.0f, 380.0f};               // the box, canvas units
    bool closeButton = true;                    // the cross at the top right
    bool pauseGame = true;                      // the game stops while the window is open
    bool backKey = true;                        // the back key reaches this window
    int32_t backPriority = BackPriority::Window;   // a window opened from another one: higher
    bool backCloses = true;                     // the back key hides it (false: only onBack, for the owner to bind)
    bool dim = true;                            // darken and block the screen around the box
    bool playShowSound = true;
    Transform* parent = nullptr;                // null: the scene's window layer
};

struct WindowParts {
    GameObject* root = nullptr;        // the window's object (inactive until shown)
    PopupWindow* popup = nullptr;
    RectTransform* box = nullptr;
    RectTransform* body = nullptr;     // where the content goes
    Text* title = nullptr;             // null without a titleKey
    Button* close = nullptr;           // null without a close button
    BackButton* back = nullptr;        // null without the back key
};

namespace WindowTemplates {
// Panel and button colours shared by every window.
inline const Color kBox{0.08f, 0.16f, 0.26f, 1.0f};
inline const Color kDim{0.02f, 0.05f, 0.1f, 0.55f};
inline const Color kPrimary{0.2f, 0.55f, 0.3f, 1.0f};     // the main answer (resume, yes, buy)
inline const Color kSecondary{0.16f, 0.45f, 0.75f, 1.0f};
inline const Color kDanger{0.7f, 0.22f, 0.18f, 1.0f};
inline const Color kGold{1.0f, 0.86f, 0.25f, 1.0f};        // gold figures: prices, purses, the loader's bar

Canvas* Layer();                                      // the scene's "Windows" canvas above the HUD, made on first use
BackButtonProcessor* Processor();                     // the scene's back-key processor, made on first use
WindowParts Build(const WindowLayout& layout);            // a hidden standard window
// A button in a window: label by language key on one line, shrunk (down to kButtonMinFont)
// to fit the button; the standard click sound, pressed by taps.
inline constexpr int kButtonMinFont = 12;
Button* AddButton(Transform* parent, const std::string& name, const std::string& textKey, const UiAnchors& at,
                  Vector2 size = {230.0f, 70.0f}, Color colour = kPrimary);
// A label by language key that follows the language.
Text* AddLabel(Transform* parent, const std::string& name, const std::string& key, int size, const UiAnchors& at, Vector2 box,
               Color colour = Color::White(), TextAnchor align = TextAnchor::MiddleCenter);
// The player's gold with its coin, at the top left of a window's body.
void AddGoldLine(Transform* body);
// Makes a button click again and again while held (amounts), with the timings of data/ui.json.
RepeatableButton* MakeRepeatable(Button* button);
}  // namespace WindowTemplates

}  // namespace gw
