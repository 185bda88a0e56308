/*
 * Looks for an enemy only once a state function is set.
 */
#include "game/ai/ControlledByAIShip.h"

namespace gw {

void ControlledByAIShip::Update() {
    if (HasStateFunction()) CallState(FindEnemy());
    ApplyShipControls();
}

}  // namespace gw
