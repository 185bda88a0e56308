/*
 * Fits the canvas's reference resolution to the screen's shape and the player's interface scale.
 * Start applies it once; Update compares the screen size and scale with those of the last Apply
 * and runs it again when one differs. Each result is built afresh from the resolution saved in
 * Awake, so repeated calls do not add up.
 */
#include "game/ui/TabletCanvasScaler.h"

#include <algorithm>

#include "game/core/AccessSettings.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace gw {

float TabletCanvasScaler::ReferenceHeightFor(float aspect, float minR, float maxR) {
    return Mathf::Lerp(720.0f, 600.0f, (aspect - minR) / (maxR - minR));
}

void TabletCanvasScaler::Awake() {
    canvas_ = GetComponent<Canvas>();
    if (Canvas* c = canvas_.get()) reference_ = c->referenceResolution;
}

void TabletCanvasScaler::Update() {
    if (Screen::width() != lastW_ || Screen::height() != lastH_ || AccessSettings::InterfaceScale() != appliedScale_) Apply();
}

void TabletCanvasScaler::Apply() {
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
    // The player's interface scale: a smaller reference draws everything larger. A canvas with
    // a largest box (the windows) grows only while that box still fits the screen.
    float scale = static_cast<float>(AccessSettings::InterfaceScale()) / 100.0f;
    // An 800x600 box at aspect 4:3 and reference height 720 gives refW 960 and fit 1.2, so a scale
    // of 1.5 is cut to 1.2. A box already too large gives a fit below 1; the max then keeps the
    // ceiling at 1.
    if (largestBox.x > 0.0f && largestBox.y > 0.0f) {
        const float refW = c->referenceResolution.y * a;
        const float fit = std::min(refW / largestBox.x, c->referenceResolution.y / largestBox.y);
        scale = std::min(scale, std::max(1.0f, fit));
    }
    c->referenceResolution /= scale;
    appliedScale_ = AccessSettings::InterfaceScale();
}

}  // namespace gw
