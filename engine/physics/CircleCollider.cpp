/*
 * Emits one circle; without a positive height, the radius gives the vertical half extent.
 */
#include "engine/physics/CircleCollider.h"

namespace gw {

float CircleCollider::HalfHeight() const { return height > 0.0f ? height * 0.5f : radius; }

void CircleCollider::BuildFootprint(FootprintSink& sink) const { sink.Circle(Vector2(center.x, center.z), radius); }

}  // namespace gw
