/*
 * Turns a capsule into one circle when upright, or a box with two end circles when lying down.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace gw {

float CapsuleCollider::HalfHeight() const { return direction == 1 ? std::max(height * 0.5f, radius) : radius; }

void CapsuleCollider::BuildFootprint(FootprintSink& sink) const {
    Vector2 c(center.x, center.z);
    if (direction == 1) {
        sink.Circle(c, radius);
        return;
    }
    // Lying down: a box between two round ends.
    float half = std::max(height * 0.5f - radius, 0.0f);
    // Any direction other than 0 or 1 is treated as z.
    Vector2 axis = direction == 0 ? Vector2(1, 0) : Vector2(0, 1);
    // A height within the diameter leaves no straight part, and both circles coincide.
    if (half > 0.0f) {
        Vector2 halfSize = direction == 0 ? Vector2(half, radius) : Vector2(radius, half);
        sink.Box(c, halfSize);
    }
    sink.Circle(c + axis * half, radius);
    sink.Circle(c - axis * half, radius);
}

}  // namespace gw
