/*
 * Describes a box by halving its full extents for the sink and the vertical span.
 */
#include "engine/physics/BoxCollider.h"

namespace gw {

float BoxCollider::HalfHeight() const { return size.y * 0.5f; }

void BoxCollider::BuildFootprint(FootprintSink& sink) const {
    sink.Box(Vector2(center.x, center.z), Vector2(size.x * 0.5f, size.z * 0.5f));
}

}  // namespace gw
