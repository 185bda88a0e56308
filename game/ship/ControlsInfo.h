#pragma once
// ControlsInfo: the helm command a ship follows, written by the stick (or keys) of the
// player or by an AI controller, read every frame by ShipMovement.
namespace gw {

class ControlsInfo {
public:
    bool active = false;   // the helm is held; otherwise no turn and no push
    float angle = 0.0f;    // degrees in the stick's convention: the ship heads toward -angle
    float dist = 0.0f;     // 0..1, how hard to push
};

}  // namespace gw
