#pragma once
// HPBar2DIndicator: a screen-space hit-point bar that follows a point of the world. It
// shows after a change, fades, fades out when its point leaves the screen, comes back in
// full when it returns, and folds to the screen edge (points behind the camera included).
// Fully faded, it switches its object off (off its canvas) until it is shown again.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Graphic;
class Image;
class RectTransform;

class HPBar2DIndicator : public Component {
public:
    Ref<Image> filler;                 // fill amount = relative hit points
    bool useUnscalledTime = false;
    float visibleTime = 3.0f;
    float fadeTime = 1.0f;
    float time = -1.0f;
    std::vector<Ref<Graphic>> graphics;   // every image and text of the bar
    Vector2 borders{0.0f};             // half the size of the 2D layer
    bool isHBInsideFrustum = false;
    bool isInited = false;

    void Init();                       // collect the graphics (once)
    void SetProgress(float relative);
    void Show();
    void Hide() { SetAlpha(0.0f); }
    void SetAlpha(float a);
    void UpdatePos(const Vector3& world);

    void Start() override;
    void Update() override;

private:
    void FindLayer();                  // the 2D layer it moves in and its own rectangle
    bool graphicsCollected_ = false;
    Ref<RectTransform> layer_, self_;
};

}  // namespace gw
