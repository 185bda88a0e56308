/*
 * Keeps a button near a world point, working in the local coordinates of the button's parent.
 * Measure refreshes the limits (half the layer's size, the button's drawn extent, the top limit)
 * and SafePosition clamps a point with them, so a frame without Measure uses the limits of an
 * earlier one. LocalPoint only projects the world point and touches none of that state.
 */
#include "game/ui/ScreenAnchorFollow.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneInfo.h"

namespace gw {

namespace {
RectTransform* LayerOf(const GameObject& button) {
    Transform* parent = button.transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

bool ToLayer(const RectTransform& layer, Vector2 screen, Vector2& local) {
    return RectTransform::ScreenPointToLocalPointInRectangle(layer, screen, nullptr, local);
}
}  // namespace

void ScreenAnchorFollow::Measure(const GameObject* button) {
    RectTransform* layer = button ? LayerOf(*button) : nullptr;
    // Without a parent rectangle only the borders are refreshed, from the level's 2D holder. If
    // that is missing too, the last borders stay.
    if (layer) {
        borders = layer->size() * 0.5f;
    } else if (GameObject* holder = SceneInfo::level2DHolder()) {
        if (RectTransform* rt = holder->GetComponent<RectTransform>()) borders = rt->size() * 0.5f;
    }
    // Cleared first, so each early return below leaves no limit from a column that has since gone
    // away.
    hasTopLimit_ = false;
    RectTransform* own = button ? button->GetComponent<RectTransform>() : nullptr;
    if (!layer || !own) return;

    // What the button draws around its pivot: its own rectangle and every child that shows
    // (a badge may stand out of the button's corner).
    Vector2 pivot;
    if (!ToLayer(*layer, Vector2(own->transform().position()), pivot)) return;
    Rect drawn = own->ScreenRect();
    for (Graphic* g : button->GetComponentsInChildren<Graphic>(false)) {
        // Graphics with an alpha of 0.05 or less count as invisible and do not widen the button's
        // extent.
        if (!g->enabled() || g->color.a <= 0.05f) continue;
        if (auto* rt = g->gameObject().GetComponent<RectTransform>()) {
            const Rect r = rt->ScreenRect();
            drawn = Rect::MinMax(glm::min(drawn.min(), r.min()), glm::max(drawn.max(), r.max()));
        }
    }
    Vector2 lo, hi;
    // Distances from the pivot, floored at 0 for a pivot outside the drawn area. A pivot at x 100
    // with drawn edges at 60 and 150 gives 40 to the left and 50 to the right. If a corner cannot
    // be converted, the last extent stays.
    if (ToLayer(*layer, drawn.min(), lo) && ToLayer(*layer, drawn.max(), hi))
        extent_ = {std::max(0.0f, pivot.x - lo.x), std::max(0.0f, pivot.y - lo.y), std::max(0.0f, hi.x - pivot.x),
                   std::max(0.0f, hi.y - pivot.y)};

    // The lowest point the column above draws, as of the last frame (its panels come and go).
    GameObject* column = keepBelow.get();
    if (!column || !column->activeInHierarchy()) return;
    float lowest = 0.0f;
    bool any = false;
    for (Graphic* g : column->GetComponentsInChildren<Graphic>(false))
        for (const UiVertex& v : g->screenVertices())
            if (v.color.a > 0.05f && (!any || v.position.y < lowest)) {
                lowest = v.position.y;
                any = true;
            }
    Vector2 local;
    // Only the height matters here, so any x would do for the conversion.
    if (!any || !ToLayer(*layer, {0.0f, lowest}, local)) return;
    // The limit is for the pivot, so the button's own upward extent comes off too: a column ending
    // at 200 with a gap of 6 and an extent of 30 allows a pivot up to 164.
    topLimit_ = local.y - keepBelowGap - extent_.w;
    hasTopLimit_ = true;
}

Vector2 ScreenAnchorFollow::SafePosition(Vector2 local) const {
    // Insets and extents can cross on a small layer. With lo 50 and hi 30 there is no range to
    // clamp to, so the result is the middle, 40.
    auto axis = [](float v, float lo, float hi) { return lo <= hi ? Mathf::Clamp(v, lo, hi) : (lo + hi) * 0.5f; };
    const float bottom = -borders.y + safeInsets.y + extent_.y;
    float top = borders.y - safeInsets.w - extent_.w;
    if (hasTopLimit_) top = std::min(top, topLimit_);
    top = std::max(top, bottom);   // never pushed under the stick and guns
    return {axis(local.x, -borders.x + safeInsets.x + extent_.x, borders.x - safeInsets.z - extent_.z), axis(local.y, bottom, top)};
}

std::optional<Vector2> ScreenAnchorFollow::LocalPoint(const GameObject& button, const Vector3& world) {
    Camera* cam = Camera::main();
    RectTransform* layer = LayerOf(button);
    if (!cam || !layer) return std::nullopt;
    const Vector3 sp = cam->WorldToScreenPoint(world);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (sp.x <= 0.0f || sp.y <= 0.0f || sp.x >= w || sp.y >= h) return std::nullopt;
    // The test above already keeps x and y inside the screen, so the clamp matters only for
    // negative depth: a y of 300 turns into -300 and is raised to 0, the bottom edge.
    const Vector2 p{Mathf::Clamp(sp.x, 0.0f, w), Mathf::Clamp(sp.y * Mathf::Sign(sp.z), 0.0f, h)};
    Vector2 local;
    if (!ToLayer(*layer, p, local)) return std::nullopt;
    return local;
}

}  // namespace gw
