#pragma once
// CircleCollider: a round footprint; a sphere (height 0 means 2 × radius) or a cylinder.
#include "engine/physics/Collider.h"

namespace gw {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;              // world units, before scale
    float height = 0.0f;              // vertical extent; 0 or less: the sphere's diameter

    float HalfHeight() const override;
    void BuildFootprint(FootprintSink& sink) const override;
};

}  // namespace gw
