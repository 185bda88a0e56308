#pragma once
// Light: the scene's directional light, shining along its transform's forward. The
// first enabled light is the one the renderer uses.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Light : public Component {
public:
    Color color{1.0f, 0.96f, 0.88f, 1.0f};   // warm sunlight
    float intensity = 1.0f;

    Vector3 direction() const;                 // world direction the light travels
    static Light* main();                      // the light in use, may be null

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gw
