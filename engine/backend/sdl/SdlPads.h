#pragma once
// SdlPads: the game controllers, through SDL's game controller API. Every plugged-in pad is
// opened (pads come and go while the game runs); their buttons and axes become the engine's
// pad events (Input::QueuePadButton / QueuePadAxis), so the game, and anything that records
// input, sees them as it sees keys. A pad pulled out mid-press lets go of what it held.
//
// Scripts and tests drive SDL's virtual game controller: it is attached on first use and its
// buttons and axes come back through SDL's events like a real pad's.
//
// SdlInput::QueueEvent is the one translation of SDL's input events (keys, the wheel, pads)
// to the engine's; the window calls it for every event, and headless runs for pad events.
#include <string>
#include <vector>

#include "engine/core/Input.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;
typedef struct _SDL_Joystick SDL_Joystick;

namespace gw {

class SdlPads {
public:
    SdlPads() = default;
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    bool Start();                                 // starts SDL's controller subsystem, opens the pads; false if it cannot
    bool started() const { return started_; }
    bool Handle(const SDL_Event& e);              // a pad came or went, a button or axis moved; false: not a pad event
    void PollEvents();                            // headless: SDL's pad events through Handle (Start first)
    bool SetVirtualButton(PadButton b, bool down);   // the virtual controller, attached on first use
    bool SetVirtualAxis(PadAxis a, float value);     // -1..1, triggers 0..1

private:
    void Open(int deviceIndex);
    void Close(int instanceId);
    void Announce();
    bool EnsureVirtual();
    std::vector<SDL_GameController*> pads_;       // in order of plugging in
    SDL_Joystick* virtual_ = nullptr;
    bool started_ = false;
};

namespace SdlInput {
Key MapKey(int sdlKeycode);
void QueueKeyEvent(const SDL_Event& e);           // a key going down or up (repeats ignored); F11 toggles full screen
PadButton MapPadButton(int sdlButton);            // Count for buttons the game does not use
PadAxis MapPadAxis(int sdlAxis);
}  // namespace SdlInput

}  // namespace gw
