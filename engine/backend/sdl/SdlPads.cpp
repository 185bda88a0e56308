/*
 * Translates SDL key and controller events into engine input and keeps the list of open
 * controllers current as devices come and go. Pad events pass through Handle, where the SDL codes
 * are mapped to engine ones; ToSdl runs the same maps backwards to drive the virtual pad. A
 * virtual press is set on an SDL joystick and reaches Input only once a later poll hands its event
 * to Handle. PollEvents does nothing until Start has succeeded, while the virtual setters start
 * the subsystem themselves.
 */
#include "engine/backend/sdl/SdlPads.h"

#include <SDL.h>

#include <algorithm>

namespace gw {

namespace SdlInput {
// Letters, digits and F keys are mapped by offset, so the matching Key enumerators must stay
// consecutive and in the same order: SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
Key MapKey(int code) {
    const SDL_Keycode k = code;
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        // Left and right modifiers share one engine key, so the game cannot tell them apart.
        case SDLK_LSHIFT: case SDLK_RSHIFT: return Key::LeftShift;
        case SDLK_LCTRL: case SDLK_RCTRL: return Key::LeftCtrl;
        default: return Key::Unknown;
    }
}

void QueueKeyEvent(const SDL_Event& e) {
    // The type is tested first because e.key is only meaningful for key events. Dropping repeats
    // also keeps a held F11 from flipping full screen over and over.
    if ((e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) || e.key.repeat) return;
    const bool down = e.type == SDL_KEYDOWN;
    const Key k = MapKey(e.key.keysym.sym);
    // The window itself changes later, when SdlWindow::ApplyFullScreen compares Screen's flag with
    // its own. F11 is still queued below like other keys.
    if (down && k == Key::F11) Screen::SetFullScreen(!Screen::fullScreen());
    if (k != Key::Unknown) Input::QueueKey(k, down);
}

PadButton MapPadButton(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return PadButton::Count;
    }
}

PadAxis MapPadAxis(int a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::TriggerRight;
        default: return PadAxis::Count;
    }
}
}  // namespace SdlInput

namespace {
// Searches MapPadButton for the SDL button that yields b, so a button added there works for the
// virtual pad too. The triggers have no SDL button and give INVALID.
SDL_GameControllerButton ToSdl(PadButton b) {
    for (int i = 0; i < SDL_CONTROLLER_BUTTON_MAX; ++i)
        if (SdlInput::MapPadButton(i) == b) return static_cast<SDL_GameControllerButton>(i);
    return SDL_CONTROLLER_BUTTON_INVALID;
}
SDL_GameControllerAxis ToSdl(PadAxis a) {
    for (int i = 0; i < SDL_CONTROLLER_AXIS_MAX; ++i)
        if (SdlInput::MapPadAxis(i) == a) return static_cast<SDL_GameControllerAxis>(i);
    return SDL_CONTROLLER_AXIS_INVALID;
}
}  // namespace

// The controllers and the joystick handle are closed before the virtual device is detached, and
// the subsystem they depend on is shut down last.
SdlPads::~SdlPads() {
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
    if (virtual_) {
        SDL_JoystickClose(virtual_);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    }
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Can be called repeatedly. A failed start leaves started_ false, so the next call tries again.
bool SdlPads::Start() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    started_ = true;
    // The pads already plugged in also arrive as "added" events; opening them here means
    // the first frames see them, and Open ignores a pad it has.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) Open(i);
    Announce();
    return true;
}

// Takes a device index, which shifts as devices come and go, so duplicates are detected by the
// instance id, which stays with a device while it is connected. A pad that fails to open is not
// added, so pads_ holds no nulls.
void SdlPads::Open(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* p : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id) return;
    if (SDL_GameController* p = SDL_GameControllerOpen(deviceIndex)) pads_.push_back(p);
}

// Takes an instance id. The virtual pad can be held twice, as the joystick in virtual_ and as a
// controller in pads_, so both handles are closed.
void SdlPads::Close(int instanceId) {
    if (virtual_ && SDL_JoystickInstanceID(virtual_) == instanceId) {   // unplugged: attached again on next use
        SDL_JoystickClose(virtual_);
        virtual_ = nullptr;
    }
    SDL_GameController* p = SDL_GameControllerFromInstanceID(instanceId);
    auto it = std::find(pads_.begin(), pads_.end(), p);
    // A device that was never opened as a controller ends here, without releasing anything.
    if (!p || it == pads_.end()) return;
    SDL_GameControllerClose(p);
    pads_.erase(it);
    // What the pad held is let go: a ship does not keep turning on a stick that is gone.
    for (size_t b = 0; b < static_cast<size_t>(PadButton::Count); ++b) Input::QueuePadButton(static_cast<PadButton>(b), false);
    for (size_t a = 0; a < static_cast<size_t>(PadAxis::Count); ++a) Input::QueuePadAxis(static_cast<PadAxis>(a), 0.0f);
}

// Reports the pad that has been open longest; when it goes, the next in line gives its name.
void SdlPads::Announce() {
    if (pads_.empty()) {
        Input::SetPadConnected(false);
        return;
    }
    const char* name = SDL_GameControllerName(pads_.front());
    Input::SetPadConnected(true, name ? name : "Game controller");
}

bool SdlPads::Handle(const SDL_Event& e) {
    switch (e.type) {
        // SDL puts a device index in "which" for an added device but an instance id for a removed
        // one, matching what Open and Close expect.
        case SDL_CONTROLLERDEVICEADDED:
            Open(e.cdevice.which);
            Announce();
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which);
            Announce();
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Input::QueuePadButton(SdlInput::MapPadButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // Scales SDL's 16-bit value to the engine's range: 32767 becomes 1.0, and a trigger,
            // which SDL reports from 0 up, stays within 0..1.
            Input::QueuePadAxis(SdlInput::MapPadAxis(e.caxis.axis), static_cast<float>(e.caxis.value) / 32767.0f);
            return true;
        default: return false;
    }
}

// Drains the whole SDL queue; events that Handle does not recognise are discarded.
void SdlPads::PollEvents() {
    if (!started_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

bool SdlPads::EnsureVirtual() {
    if (virtual_) return true;
    if (!Start()) return false;
    // One axis and one button for each SDL controller code, so the setters can pass a controller
    // code directly as the joystick's index.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return false;
    virtual_ = SDL_JoystickOpen(index);
    if (!virtual_) return false;
    // Its triggers rest at 0, not at the middle of their range.
    SDL_JoystickSetVirtualAxis(virtual_, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    SDL_JoystickSetVirtualAxis(virtual_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    // Opened at once rather than on its "added" event, which Open will later ignore as a
    // duplicate.
    if (SDL_IsGameController(index)) Open(index);
    Announce();
    return true;
}

// Triggers are axes in SDL, so pressing one as a button moves its axis fully in or back to rest.
bool SdlPads::SetVirtualButton(PadButton b, bool down) {
    if (b == PadButton::LeftTrigger) return SetVirtualAxis(PadAxis::TriggerLeft, down ? 1.0f : 0.0f);
    if (b == PadButton::RightTrigger) return SetVirtualAxis(PadAxis::TriggerRight, down ? 1.0f : 0.0f);
    const SDL_GameControllerButton sb = ToSdl(b);
    if (sb == SDL_CONTROLLER_BUTTON_INVALID || !EnsureVirtual()) return false;
    return SDL_JoystickSetVirtualButton(virtual_, sb, down ? 1 : 0) == 0;
}

bool SdlPads::SetVirtualAxis(PadAxis a, float value) {
    const SDL_GameControllerAxis sa = ToSdl(a);
    if (sa == SDL_CONTROLLER_AXIS_INVALID || !EnsureVirtual()) return false;
    value = std::clamp(value, -1.0f, 1.0f);
    const bool trigger = a == PadAxis::TriggerLeft || a == PadAxis::TriggerRight;
    // A trigger's joystick axis runs the whole range; the controller reads it as 0..1.
    const float raw = trigger ? value * 2.0f - 1.0f : value;
    // For a trigger 0 gives -32767, 0.5 gives 0 and 1 gives 32767. The clamp matters for a
    // negative trigger value: -1 becomes raw -3, which would not fit in 16 bits.
    const auto v = static_cast<Sint16>(std::clamp(raw * 32767.0f, -32768.0f, 32767.0f));
    return SDL_JoystickSetVirtualAxis(virtual_, sa, v) == 0;
}

}  // namespace gw
