#pragma once
// ControlledByAIShip: the plain hostile ship's helm: every frame it hands the nearest
// enemy to the current state and the resulting command to the ship's movement.
#include "game/ai/ControlledByAI.h"

namespace gw {

class ControlledByAIShip : public ControlledByAI {
public:
    void Update() override;
};

}  // namespace gw
