/*
 * Runs one alpha fade at a time on the object's graphic: a new request stops the running routine
 * before it starts its own. Red, green and blue come from the colour read in Awake, while alpha
 * runs between 0 and 1.
 */
#include "game/ui/Fade2DRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace gw {

void Fade2DRenderer::Awake() {
    graphic_ = GetComponent<Graphic>();
    if (Graphic* g = graphic_.get()) _defaultColor = g->color;
}

void Fade2DRenderer::FadeIn(float seconds) {
    if (visible) return;
    visible = true;
    Start(0.0f, 1.0f, seconds);
}

void Fade2DRenderer::FadeOut(float seconds) {
    if (!visible) return;
    visible = false;
    Start(1.0f, 0.0f, seconds);
}

void Fade2DRenderer::Start(float from, float to, float seconds) {
    StopRoutine(run_);
    if (!gameObject().activeInHierarchy()) {   // nothing runs on a hidden object: take the end at once
        if (Graphic* g = graphic_.get()) g->color = Color(_defaultColor.r, _defaultColor.g, _defaultColor.b, to);
        return;
    }
    run_ = StartRoutine(Fade(from, to, seconds));
}

Routine Fade2DRenderer::Fade(float from, float to, float seconds) {
    Graphic* g = graphic_.get();
    if (!g) co_return;
    g->color = Color(_defaultColor.r, _defaultColor.g, _defaultColor.b, from);
    float e = 0.0f;
    while (true) {
        co_await Wait::Frame();
        // Fetched again after each wait, as the graphic may have gone in the meantime.
        g = graphic_.get();
        if (!g) co_return;
        e += Time::unscaledDeltaTime();
        // Past the end the loop leaves the exact end value to the last line. Fading in over 0.5
        // seconds, e = 0.2 gives alpha 0.4.
        if (e > seconds) break;
        g->color.a = from + (to - from) * e / seconds;
    }
    g->color.a = to;
}

}  // namespace gw
