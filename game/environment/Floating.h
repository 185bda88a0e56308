#pragma once
// Floating: a floating decoration (a buoy, a barrel) that turns slowly about the vertical
// and bobs up and down about the height it started at.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Floating : public Component {
public:
    float degreesPerSecond = 15.0f;
    float amplitude = 0.5f;       // units up and down
    float frequency = 1.0f;       // bobs per two seconds (sin of fixed time x pi x frequency)
    void Start() override;
    void Update() override;

private:
    Vector3 start_{0.0f};
};

}  // namespace gw
