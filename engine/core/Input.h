#pragma once
// Input: the frame's keys, pointers and device signals, filled by the backend (or by a
// script) and read by the interface and the game. Screen points are in pixels with the
// origin at the bottom-left corner of the window, y up.
#include <cstdint>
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
void SetPadConnected(bool connected, const std::string& name = {});   // backend: a pad came or went
void QueueWheel(float steps, Vector2 at);            // mouse wheel (+ away from the player) at a screen point
float WheelSteps();                                  // the wheel this frame, 0 if it did not turn
Vector2 WheelPosition();                             // where the mouse was when it turned
void BeginFrame();                                   // engine: make the queued events this frame's
const std::vector<bool>& FocusChanges();             // focus changes of this frame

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
