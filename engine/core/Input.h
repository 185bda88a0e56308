#pragma once
// Input: the frame's keys, pointers and device signals, filled by the backend (or by a
// script) and read by the interface and the game. Screen points are in pixels with the
// origin at the bottom-left corner of the window, y up.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace gw {

enum class Key : uint16_t {
    Unknown = 0, Escape, Space, Enter, Tab, Backspace, Up, Down, Left, Right,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, LeftCtrl, Count
};

// A game controller's buttons and axes, named as SDL's game controller API names them. The
// triggers are axes; each also reads as a button once pulled past half way.
enum class PadButton : uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, LeftTrigger, RightTrigger, Count
};
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int finger = 0;          // 0 is the mouse; touch fingers are 1 and up
    Vector2 position{0.0f};  // screen pixels, bottom-left origin
};

// One input as it enters the frame. Every source (the window, a script, a replay) queues
// these, and they are applied in order when the frame begins, so a recorder that sees the
// frame's list sees everything the game can react to. A new kind of input is a new Kind
// whose data fits code and value: recording and playback carry it with no further work.
struct InputEvent {
    enum class Kind : uint8_t {
        Key = 1,           // code: the Key; action: 1 down, 0 up
        Pointer = 2,       // code: the finger; action: PointerEvent::Type; value: screen pixels
        Focus = 3,         // action: 1 gained, 0 lost
        PadAxis = 4,       // code: the PadAxis; value.x: -1..1 (triggers 0..1)
        ScreenSize = 5,    // value: width and height in pixels (noted by the engine when it changed)
        PadButton = 6,     // code: the PadButton; action: 1 down, 0 up
        PadConnected = 7,  // action: 1 a pad came, 0 it went
        Wheel = 8,         // code: the steps as the bits of a float; value: the screen point
    };
    Kind kind = Kind::Key;
    uint8_t action = 0;
    int32_t code = 0;
    Vector2 value{0.0f};
    bool operator==(const InputEvent&) const = default;
};

namespace Input {
// --- reading ---
bool GetKey(Key k);                                  // held this frame
bool GetKeyDown(Key k);                              // went down this frame
bool GetKeyUp(Key k);                                // went up this frame
const std::vector<PointerEvent>& PointerEvents();    // pointer events of this frame, in order
bool PointerHeld(int finger);                        // whether a finger is down
Vector2 PointerPosition(int finger);                 // last known position of a finger
bool BackPressed();                                  // the device back key (Escape, a pad's B) this frame
Vector2 SteerAxis();                                 // keyboard/gamepad steering: x right, y forward, each -1..1
Vector2 PadStick();                                  // the pad's left stick after dead zone and response, y up
Key KeyFromName(const std::string& name);            // "escape", "space", "w", "f3" ...; Unknown if none
std::string KeyName(Key k);                          // the name KeyFromName reads ("q", "f3", "escape")
bool GetPadButton(PadButton b);                      // held this frame
bool GetPadButtonDown(PadButton b);                  // went down this frame
float PadAxisValue(PadAxis a);                       // raw -1..1 (sticks: y down as SDL gives it), triggers 0..1
bool PadConnected();                                 // a game controller is plugged in
std::string PadName();                               // its name, empty without one
PadButton PadButtonFromName(const std::string& name);   // SDL's names: "a", "dpup", "leftshoulder" ...; Count if none
PadAxis PadAxisFromName(const std::string& name);       // "leftx", "lefty", ..., "lefttrigger"; Count if none
const char* PadButtonName(PadButton b);
// Stick sensitivity: values under the dead zone (0..0.9) read 0, the rest is rescaled to 0..1
// and raised to the response exponent (1 straight, above 1 finer near the centre).
void SetStickResponse(float deadZone, float exponent);

// --- writing (backend, scripts) ---
void QueueKey(Key k, bool down);                     // a key change, applied at the next frame
void QueuePointer(const PointerEvent& e);            // a pointer event, applied at the next frame
void QueueFocus(bool focused);                       // application focus change
void QueuePadButton(PadButton b, bool down);         // a pad button change, applied at the next frame
void QueuePadAxis(PadAxis a, float value);           // a pad axis move (-1..1, triggers 0..1), at the next frame
void SetPadConnected(bool connected, const std::string& name = {});   // backend: a pad came or went (from the next frame)
void QueueWheel(float steps, Vector2 at);            // mouse wheel (+ away from the player) at a screen point
float WheelSteps();                                  // the wheel this frame, 0 if it did not turn
Vector2 WheelPosition();                             // where the mouse was when it turned
void Queue(const InputEvent& e);                     // any input, applied at the next frame
std::vector<InputEvent> TakeQueued();                // the inputs queued so far, taken out (a replay's own keys)
void BeginFrame();                                   // engine: make the queued events this frame's
const std::vector<bool>& FocusChanges();             // focus changes of this frame
const std::vector<InputEvent>& FrameEvents();        // every input applied this frame, in order

// The frame's inputs pass through this as the frame begins, before they are applied: a
// recorder writes them down, a replay puts the recorded ones in their place. Empty: none.
using FrameFilter = std::function<void(std::vector<InputEvent>& events)>;
void SetFrameFilter(FrameFilter filter);

Event<>& onDispatch();                               // raised at step 1; the interface routes pointers here
}  // namespace Input

namespace Screen {
int width();                                         // pixels
int height();
float dpi();
void SetSize(int w, int h);                          // backend: the drawable size
void SetDpi(float dpi);
bool fullScreen();
void SetFullScreen(bool on);                         // request; the backend applies it
bool sleepAllowed();                                 // whether the device may dim and sleep
void SetSleepAllowed(bool allowed);
}  // namespace Screen

}  // namespace gw
