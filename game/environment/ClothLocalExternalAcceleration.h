#pragma once
// ClothLocalExternalAcceleration: a local wind for the cloth on its object: the accelerations
// are given in the object's own axes and turned into world directions every frame, so a sail's
// wind follows the ship's heading.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Cloth;

class ClothLocalExternalAcceleration : public Component {
public:
    Vector3 localAcceleration{0.0f};
    Vector3 randomAcceleration{0.0f};
    void Update() override;

private:
    Ref<Cloth> cloth_;   // the cloth on this object, once found
};

}  // namespace gw
