#pragma once
// ObjectRotation: spins its object about one of its own axes (a windmill, a capstan), in game
// or real time; with random_direction it picks clockwise or anticlockwise at the start.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class ObjectRotation : public Component {
public:
    float speed = 10.0f;                  // degrees per second
    Vector3 axis{0.0f, 1.0f, 0.0f};
    bool unscaled_time = false;
    bool random_direction = false;

    void SetSpeed(float s) { speed = s; }
    void SetUnscaledTime(bool on) { unscaled_time = on; }
    void Start() override;
    void Update() override;
};

}  // namespace gw
