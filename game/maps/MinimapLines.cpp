#include "game/maps/MinimapLines.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace gw {

Vector3 MinimapLines::GridPosition(const Vector3& c, Vector2 s, Vector2 tile) {
    // fmod keeps the sign of its first operand; a zero tile would have no period at all.
    const float x = tile.x != 0.0f ? std::fmod(c.x * s.x, tile.x) : 0.0f;
    const float y = tile.y != 0.0f ? std::fmod(c.z * s.y, tile.y) : 0.0f;
    return {x, y, 0.0f};
}

void MinimapLines::LateUpdate() {
    if (GameObject* c = center.get()) transform().SetLocalPosition(GridPosition(c->transform().position(), scale, tileSize));
}

}  // namespace gw
