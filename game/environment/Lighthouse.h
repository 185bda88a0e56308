#pragma once
// Lighthouse: turns the lamp's beam about its own vertical axis, 40 degrees a second of game time.
#include "engine/scene/Component.h"

namespace gw {

class Lighthouse : public Component {
public:
    static constexpr float kDegreesPerSecond = 40.0f;
    void LateUpdate() override;
};

}  // namespace gw
