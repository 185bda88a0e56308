#pragma once
// GameCommon: the pause itself (time scale and screen sleep) and the camera-shake signal.
// The scene hub counts pause requests and calls this; so may anything outside a scene.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace gw {

class GameCommon {
public:
    static void Pause();        // log "Game.Pause", time scale 0, raise onPaused, let the screen sleep
    static void Unpause();      // log "Game.Play", time scale 1, raise onUnpaused, keep the screen awake
    static void DoCamShake();   // raise onCameraShake with (1, 1, 1)

    static Event<>& onPaused();
    static Event<>& onUnpaused();
    static Event<Vector3>& onCameraShake();
};

}  // namespace gw
