#include "game/environment/SeaFollow.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace gw {

void SeaFollow::LateUpdate() {
    Camera* cam = Camera::main();
    if (!cam || step <= 0.0f) return;
    Vector3 c = cam->transform().position();
    Vector3 p = transform().position();
    // Rounds to the nearest grid line: with step 30, a camera at x 50 puts the sea at 60, one at
    // 44 at 30.
    float x = std::round(c.x / step) * step, z = std::round(c.z / step) * step;
    if (x != p.x || z != p.z) transform().SetPosition(Vector3(x, p.y, z));
}

}  // namespace gw
