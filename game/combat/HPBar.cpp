/*
 * Sizes the fill from the relative hit points and runs one countdown that first holds the bar
 * opaque, then fades it.
 */
#include "game/combat/HPBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace gw {

void HPBar::SetHP(float h, bool show) {
    if (hp_fill) {
        Transform& t = hp_fill->transform();
        Vector3 s = t.localScale();
        s.x = h;
        t.SetLocalScale(s);
        Vector3 p = t.localPosition();
        // Shifts the centre by half the lost width: at h = 0.5 the centre is -0.0025 and the half
        // width 0.0025, so the left end stays at -0.005.
        p.x = (h - 1.0f) * 0.5f / 100.0f;
        t.SetLocalPosition(p);
    }
    if (show) {
        time = visible_time + hide_time;
        SetAlpha(1.0f);
    }
}

void HPBar::SetAlpha(float a) {
    for (auto& r : renderers)
        if (r) r->color.a = a;
}

void HPBar::Update() {
    if (!(time > 0.0f)) return;
    const float dt = useUnscalledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    time = std::max(0.0f, time - dt);
    if (time < hide_time && hide_time > 0.0f) SetAlpha(time / hide_time);
}

void HPBar::LateUpdate() { transform().SetRotation(Quat::Identity()); }

}  // namespace gw
