#pragma once
// FloatBob: rocks a floating thing's visible part up and down and about its axes, so loot
// and wreckage look afloat. Moves only its own object (a child of the floating root).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class FloatBob : public Component {
public:
    float amplitude = 0.25f;   // units up and down
    float period = 2.2f;       // seconds per bob
    float tilt = 6.0f;         // degrees of rocking
    float spin = 20.0f;        // degrees per second about the vertical axis
    void Start() override;
    void Update() override;

private:
    float phase_ = 0.0f;
    Vector3 base_{0.0f};
};

}  // namespace gw
