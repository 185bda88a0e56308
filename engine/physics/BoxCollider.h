#pragma once
// BoxCollider: a rectangular footprint (size.x by size.z) of height size.y.
#include "engine/physics/Collider.h"

namespace gw {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f};               // full extents in the object's local space

    float HalfHeight() const override;
    void BuildFootprint(FootprintSink& sink) const override;
};

}  // namespace gw
