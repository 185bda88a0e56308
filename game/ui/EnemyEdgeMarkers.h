#pragma once
// EnemyEdgeMarkers: small arrows at the screen's edge pointing at hostile ships and towers
// that are off screen, in each one's faction colour, the nearest first. The arrows are a
// pool of images under a full-screen layer; those not needed are hidden. The layer is drawn
// over the rest of the HUD, so an arrow at the bottom edge is not lost under a panel.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class Image;
class RectTransform;

class EnemyEdgeMarkers : public Component {
public:
    std::vector<Ref<Image>> arrows;   // the pool: as many markers at most, each pointing along its +x
    Ref<RectTransform> layer;         // full screen, centred pivot; null: this object's
    float range = 450.0f;             // enemies farther from the player get none
    float inset = 44.0f;              // pixels between an arrow and the screen's edge

    void Start() override;            // the layer goes over the HUD's panels (built after it)
    void LateUpdate() override;       // after the camera has moved
    int shown() const { return shown_; }

private:
    int shown_ = 0;
};

}  // namespace gw
