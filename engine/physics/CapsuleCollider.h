#pragma once
// CapsuleCollider: a capsule along a local axis. Upright (y) it is a round column; lying
// along x or z (a hull) its footprint is a stadium and its height the diameter.
#include "engine/physics/Collider.h"

namespace gw {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;              // full length along the axis, caps included
    int direction = 1;                // 0 = x, 1 = y, 2 = z

    float HalfHeight() const override;
    void BuildFootprint(FootprintSink& sink) const override;
};

}  // namespace gw
