#include "game/combat/HPBar2DIndicator.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gw {

void HPBar2DIndicator::Start() { FindLayer(); }

void HPBar2DIndicator::FindLayer() {
    Transform* parent = transform().parent();
    layer_ = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    self_ = GetComponent<RectTransform>();
    if (layer_) borders = layer_->size() * 0.5f;
}

void HPBar2DIndicator::Init() {
    if (graphicsCollected_) return;
    graphicsCollected_ = true;
    graphics.clear();
    for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>(true)) graphics.emplace_back(g);
    FindLayer();
}

void HPBar2DIndicator::SetAlpha(float a) {
    for (auto& g : graphics)
        if (g) g->color.a = a;
    // A bar no one can see leaves its canvas until it is shown again: a fleet's bars would
    // otherwise be walked, moved and redrawn every frame while invisible.
    if (a > 0.0f && !gameObject().activeSelf()) gameObject().SetActive(true);
    else if (a <= 0.0f && gameObject().activeSelf()) gameObject().SetActive(false);
}

void HPBar2DIndicator::SetProgress(float h) {
    isInited = true;
    Show();
    if (filler) filler->fillAmount = h;
}

void HPBar2DIndicator::Show() {
    if (!isHBInsideFrustum) return;
    SetAlpha(1.0f);
    time = visibleTime + fadeTime;
}

void HPBar2DIndicator::Update() {
    if (!(time > 0.0f)) return;
    const float dt = useUnscalledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    time = std::max(0.0f, time - dt);
    if (time < fadeTime && fadeTime > 0.0f) SetAlpha(time / fadeTime);
}

void HPBar2DIndicator::UpdatePos(const Vector3& world) {
    if (!isInited) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    Vector3 sp = cam->WorldToScreenPoint(world);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Behind the camera counts as out of view: the mirrored projection may fall on screen.
    const bool off = sp.z < 0.0f || sp.x <= 0.0f || sp.y <= 0.0f || sp.x >= w || sp.y >= h;
    if (off && isHBInsideFrustum) {
        isHBInsideFrustum = false;
        if (time > fadeTime) time = fadeTime;   // fade out
    } else if (!off && !isHBInsideFrustum) {
        isHBInsideFrustum = true;
        if (time <= fadeTime) Show();           // back in view: shown in full
    }
    // Behind the camera the projection mirrors; the sign of the depth folds it to an edge.
    if (!gameObject().activeSelf()) return;   // hidden: nothing to place
    sp.y *= Mathf::Sign(sp.z);
    Vector2 p{Mathf::Clamp(sp.x, 0.0f, w), Mathf::Clamp(sp.y, 0.0f, h)};
    if (!layer_ || !self_ || transform().parent() != &layer_->transform()) FindLayer();
    RectTransform* layer = layer_.get();
    RectTransform* self = self_.get();
    if (!layer || !self) return;
    Vector2 local{0.0f};
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*layer, p, nullptr, local)) return;
    local.x = Mathf::Clamp(local.x, -borders.x, borders.x);
    local.y = Mathf::Clamp(local.y, -borders.y, borders.y);
    self->anchoredPosition += (local - self->anchoredPosition) * 0.5f;
}

}  // namespace gw
