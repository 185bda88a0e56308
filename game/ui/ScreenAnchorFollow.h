#pragma once
// ScreenAnchorFollow: what the buttons that hover over a point of the world (an island's
// attack and parking buttons, a sea gate's button) share. It turns the world point into a
// point of the button's layer, measures the layer and the button every frame it has a point
// to follow (a resized window or a change to full screen keeps the right limits; a button
// with nothing to follow costs nothing) and brings a point into the area
// the button may take: its drawn edges, badges included, inside the screen and out of the
// bands the HUD's panels take at each edge, and its top under a column of panels (the HUD's
// top stack) when one is given. Each button keeps its own way of moving towards that point.
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace gw {

struct ScreenAnchorFollow {
    Vector2 borders{0.0f};       // half the button layer's size, measured each frame with a point to follow
    Vector4 safeInsets{0.0f};    // left, bottom, right, top: canvas units of the screen's edges the button's drawn edges keep out of
    Ref<GameObject> keepBelow;   // may be null: a column of panels the button stays under
    float keepBelowGap = 6.0f;   // canvas units between that column's lowest drawn edge and the button

    // Measures the limits for the button (its layer's size, how far it draws around its
    // pivot, the lowest edge of the column above). Call once a frame before the rest.
    void Measure(const GameObject* button);
    // A point of the button's layer brought into the allowed area. An area squeezed to nothing
    // on an axis gives its middle; a crowded top gives way to the bottom band.
    Vector2 SafePosition(Vector2 local) const;
    // The world point as a point of the button's layer, or nothing when it is off screen
    // (the button then stays where it is) or there is no camera or layer. A point behind the
    // camera that projects inside the screen drops to the bottom edge.
    static std::optional<Vector2> LocalPoint(const GameObject& button, const Vector3& world);

private:
    Vector4 extent_{0.0f};       // how far the button draws beyond its pivot: left, bottom, right, top
    float topLimit_ = 0.0f;      // highest pivot the column above allows, in the button layer
    bool hasTopLimit_ = false;
};

}  // namespace gw
