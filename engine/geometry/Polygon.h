#pragma once
// Polygon: small helpers on rings of 2D points (a ring is a closed polygon listed once,
// without repeating its first point). Counter-clockwise means a positive signed area with
// x to the right and y up.
//
//   Polygon::SignedArea(ring)                  positive for counter-clockwise rings
//   Polygon::Centroid(ring)                    the centre of mass of a simple ring
//   Polygon::ContainsConvex(ring, p, eps)      p inside or on a convex ring (any orientation)
//   Polygon::ClipHalfPlane(ring, n, c, out)    keep the part with dot(n, p) <= c
//   Polygon::Rectangle(x, y, w, h)             the counter-clockwise ring of a rectangle
#include <vector>

#include "engine/core/Math.h"

namespace gw {

struct Point2 {   // a point in double precision, for clipping without drift
    double x = 0.0, y = 0.0;
    bool operator==(const Point2&) const = default;
};

namespace Polygon {
double SignedArea(const std::vector<Vector2>& ring);                            // shoelace; 0 below three points
double SignedArea(const std::vector<Point2>& ring);                             // the same in double precision
Vector2 Centroid(const std::vector<Vector2>& ring);                             // first point when the area is 0
bool ContainsConvex(const std::vector<Vector2>& ring, Vector2 p, float eps = 1e-3f);  // on the border counts
// Sutherland-Hodgman against one half-plane: out gets the part of the convex ring where
// dot(normal, p) <= offset, in the ring's order. Points closer than 1e-9 are merged.
void ClipHalfPlane(const std::vector<Point2>& ring, Point2 normal, double offset, std::vector<Point2>& out);
std::vector<Point2> Rectangle(double x, double y, double width, double height);  // counter-clockwise from (x, y)
}  // namespace Polygon

}  // namespace gw
