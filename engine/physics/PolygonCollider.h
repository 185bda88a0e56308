#pragma once
// PolygonCollider: a simple polygon footprint (island outlines, may be concave) of a
// given height, split into triangles for the physics world.
#include <vector>

#include "engine/physics/Collider.h"

namespace gw {

class PolygonCollider : public Collider {
public:
    std::vector<Vector2> points;      // local (x, z) outline, either winding, no self-crossing
    float height = 10.0f;             // vertical extent centred on center.y

    float HalfHeight() const override;
    void BuildFootprint(FootprintSink& sink) const override;
};

// Splits a simple polygon into triangles (ear clipping); degenerate input gives none.
std::vector<int> TriangulatePolygon(const std::vector<Vector2>& points);

}  // namespace gw
