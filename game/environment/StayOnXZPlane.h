#pragma once
// StayOnXZPlane: keeps its object at one world height whatever its parent does (a wake or a
// shadow under a rocking ship).
#include "engine/scene/Component.h"

namespace gw {

class StayOnXZPlane : public Component {
public:
    float globalYPos = 0.0f;
    void LateUpdate() override;
};

}  // namespace gw
