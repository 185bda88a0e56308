#pragma once
// ClearPSAfterPlayerTeleportation: a trail effect on the player's ship (its wake) that would
// otherwise draw a streak from the old place to the new one: on a teleport the effect and its
// children stop and drop every particle, and play again a tenth of a second of real time later.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class ClearPSAfterPlayerTeleportation : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PlayAgain();
    EventToken token_ = 0;
};

}  // namespace gw
