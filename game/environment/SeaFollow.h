#pragma once
// SeaFollow: keeps the sea surface under the camera in whole grid steps, so a sea of a
// few hundred units covers a world of thousands without the waves sliding along.
#include "engine/scene/Component.h"

namespace gw {

class SeaFollow : public Component {
public:
    float step = 30.0f;    // the sea grid's cell size: moves stay on the grid
    void LateUpdate() override;
};

}  // namespace gw
