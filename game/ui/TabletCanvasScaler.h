#pragma once
// TabletCanvasScaler: keeps the interface readable on narrow screens. On screens narrower
// than maxRatio (16:9) the canvas's reference height goes from 720 at minRatio (4:3) down to
// 600 at 16:9, so the interface is drawn a little larger there; wider screens (21:9) keep
// the reference resolution the canvas was built with. It follows a window resized while
// playing, and the player's interface scale (AccessSettings).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Camera;
class Canvas;

class TabletCanvasScaler : public Component {
public:
    Ref<Camera> sourceCamera;       // whose pixel size decides; null: the screen
    float minRatio = 4.0f / 3.0f;
    float maxRatio = 16.0f / 9.0f;
    Vector2 largestBox{0.0f};       // canvas units the canvas must keep on screen (0: none)

    void Awake() override;          // remembers the canvas's reference resolution
    void Start() override { Apply(); }
    void Update() override;         // again when the screen's size changed
    void Apply();

    static float ReferenceHeightFor(float aspect, float minRatio, float maxRatio);   // lerp(720, 600, ...)

private:
    Ref<Canvas> canvas_;
    Vector2 reference_{1280.0f, 720.0f};
    int lastW_ = 0, lastH_ = 0;
    int appliedScale_ = 100;
};

}  // namespace gw
