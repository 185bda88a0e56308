#pragma once
// ShipEffectFlashing: blinks a ship's model for 5 s (ten times hidden 0.25 s and shown
// 0.25 s, game time), then removes itself. Only the drawing blinks: the ship keeps
// sailing, shooting and colliding.
#include "engine/scene/Component.h"

namespace gw {

class ShipEffectFlashing : public Component {
public:
    static constexpr int kCycles = 10;
    static constexpr float kHalfPeriod = 0.25f;

    void Start() override;
    void OnDestroy() override;

private:
    Routine Blink();
    void ShowModel(bool show);
};

}  // namespace gw
