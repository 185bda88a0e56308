/*
 * Recomputes the canvas's reference height from the aspect ratio at the start and whenever the
 * screen's width or height changes. Each pass begins from the resolution captured in Awake, so
 * repeated resizes do not add up.
 */
#include "game/ui/TabletCanvasScaler.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace gw {

float TabletCanvasScaler::ReferenceHeightFor(float aspect, float minR, float maxR) {
    // With the default ratios an aspect of 1.6 lies 0.6 of the way, which gives 720 - 72 = 648.
    return Mathf::Lerp(720.0f, 600.0f, (aspect - minR) / (maxR - minR));
}

void TabletCanvasScaler::Awake() {
    canvas_ = GetComponent<Canvas>();
    if (Canvas* c = canvas_.get()) reference_ = c->referenceResolution;
}

void TabletCanvasScaler::Update() {
    if (Screen::width() != lastW_ || Screen::height() != lastH_) Apply();
}

void TabletCanvasScaler::Apply() {
    // Stored before the canvas check, so a missing canvas does not bring Update back here every
    // frame.
    lastW_ = Screen::width();
    lastH_ = Screen::height();
    Canvas* c = canvas_.get();
    if (!c) return;
    float w = static_cast<float>(lastW_), h = static_cast<float>(lastH_);
    if (Camera* cam = sourceCamera.get()) {
        w = cam->pixelSize().x;
        h = cam->pixelSize().y;
    }
    float a = h > 0.0f ? w / h : maxRatio;
    c->referenceResolution = reference_;
    if (a < maxRatio) c->referenceResolution.y = ReferenceHeightFor(a, minRatio, maxRatio);
}

}  // namespace gw
