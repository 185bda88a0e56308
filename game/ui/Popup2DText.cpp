/*
 * Places a line at the screen point of a world position, then moves it and, as set, shrinks or
 * fades it until its life runs out. The world position is read once in Init, so the line does not
 * follow the camera afterwards. Awake must run before Init, which makes the collected graphics
 * opaque again.
 */
#include "game/ui/Popup2DText.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Icons.h"

namespace gw {

void Popup2DText::Awake() {
    for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>(true)) graphics_.emplace_back(g);
}

void Popup2DText::Init(const Vector3& worldPos, const std::string& content, const Color& colour,
                       const std::string& sprite) {
    auto* rt = GetComponent<RectTransform>();
    Transform* parent = transform().parent();
    auto* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (rt && parentRect) {
        Vector2 screen(0.0f);
        // Without a main camera the line is placed from screen point (0, 0).
        if (Camera* cam = Camera::main()) {
            Vector3 s = cam->WorldToScreenPoint(worldPos);
            screen = Vector2(s.x, s.y);
        }
        Vector2 local(0.0f);
        RectTransform::ScreenPointToLocalPointInRectangle(*parentRect, screen, nullptr, local);
        // The parent's pivot sits at the local origin; anchor the line there.
        rt->anchorMin = rt->anchorMax = parentRect->pivot;
        rt->anchoredPosition = local;
    }
    if (Text* t = text.get()) {
        t->text = content;
        t->color = colour;
    }
    // An empty name keeps the icon's present sprite, while an unknown name replaces it with an
    // empty one.
    if (Image* i = icon.get(); i && !sprite.empty()) {
        i->sprite = Icons::Find(sprite);
    }
    // This comes after the text colour is set, so an alpha passed in with the colour does not
    // last.
    for (auto& g : graphics_)
        if (Graphic* gr = g.get()) gr->color.a = 1.0f;
    time = 1.0f;
}

void Popup2DText::Update() {
    float dt = Time::unscaledDeltaTime();
    // time is the share of life left, not seconds: with a timeout of 2, a frame of 0.1 s takes off
    // 0.05.
    time -= dt / timeout;
    if (auto* rt = GetComponent<RectTransform>()) rt->anchoredPosition += Vector2(velocity.x, velocity.y) * dt;
    if (transformScale) transform().SetLocalScale(Vector3(time));
    if (transformColour)
        for (auto& g : graphics_)
            if (Graphic* gr = g.get()) gr->color.a = time;
    if (time <= 0.0f) Destroy(&gameObject());
}

}  // namespace gw
