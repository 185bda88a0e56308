#pragma once
// DoActionOnDistance: raises onEnter when the player comes within radius (horizontally)
// and onExit when it leaves again.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class DoActionOnDistance : public Component {
public:
    float radius = 100.0f;
    Action onEnter, onExit;
    bool isInside = false;

    void LateUpdate() override;
};

}  // namespace gw
