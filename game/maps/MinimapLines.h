#pragma once
// MinimapLines: the grid scrolled under the minimap's markers as the ship sails. The grid
// image is a tiling pattern whose period is tileSize, so moving it by the ship's position
// modulo one tile looks like an endless grid. The sign of scale sets the direction.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;

class MinimapLines : public Component {
public:
    Ref<GameObject> center;               // the object whose position scrolls the grid (the ship)
    Vector2 scale{1.0f, 1.0f};            // map units per world unit, with the scrolling direction
    Vector2 tileSize{180.0f, 180.0f};     // the grid's period, map units

    void LateUpdate() override;
    static Vector3 GridPosition(const Vector3& center, Vector2 scale, Vector2 tileSize);   // the local position for center
};

}  // namespace gw
