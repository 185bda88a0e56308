#pragma once
// DoActionOnDistanceExit: raises onExit on every frame the player is beyond radius
// (horizontally). Stateless: the action repeats until it removes or disables the object.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class DoActionOnDistanceExit : public Component {
public:
    float radius = 100.0f;
    Action onExit;

    void LateUpdate() override;
};

}  // namespace gw
