/*
 * Corrects the height in LateUpdate, after Update movement, and writes only on a difference.
 */
#include "game/environment/StayOnXZPlane.h"

#include "engine/scene/GameObject.h"

namespace gw {

void StayOnXZPlane::LateUpdate() {
    Vector3 p = transform().position();
    if (p.y != globalYPos) transform().SetPosition(Vector3(p.x, globalYPos, p.z));
}

}  // namespace gw
