#pragma once
// BackButton: what the device back key (Escape, a gamepad's back button) does while its
// object is enabled. Windows and buttons carry one; the BackButtonProcessor casts the one
// with the highest priority when the key goes down. Casting clicks a Button on the same
// object (if it can be used), then raises onBack; with castEventOnce the back button stays
// out of the list until its object is enabled again (a closing window answers once).
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

// The priorities the game's windows use; a window opened from another one sits above it.
namespace BackPriority {
constexpr int32_t Hud = 0;        // the HUD's pause button: nothing else is open
constexpr int32_t Pause = 10;     // the pause window: the back key asks to quit
constexpr int32_t Window = 20;    // an ordinary window: the back key closes it
constexpr int32_t Dialog = 30;    // a question over a window (quit, confirm)
constexpr int32_t Advert = 40;    // an advertisement and its panels, over everything
}  // namespace BackPriority

class BackButton : public Component {
public:
    Action onBack;
    int32_t priority = 1;           // higher is cast first; equal: the earlier registered
    bool castEventOnce = true;      // unregister after a cast, until enabled again
    bool castOnMinimized = false;   // also cast when the game loses focus

    void OnEnable() override;       // registers
    void OnDisable() override;      // unregisters

    void CastEvent();               // click the button here (if usable), raise onBack
    int32_t Priority() const { return priority; }
    bool AreCastedOnMinimized() const { return castOnMinimized; }
};

}  // namespace gw
