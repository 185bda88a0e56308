#pragma once
// Ray: a half-line from an origin along a unit direction, as cameras cast them through
// screen points.
#include "engine/core/Math.h"

namespace gw {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};                       // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }  // point at distance
};

}  // namespace gw
