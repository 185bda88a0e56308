/*
 * Builds the mesh of a sprite or plain colour in one of three ways, chosen by type when the base
 * class asks for a rebuild. Simple and sliced drawing place whole quads, while filling cuts the
 * shape and its texture coordinates together, so the picture is revealed rather than squeezed. The
 * vertices carry the graphic's colour, and the base class applies the transform and tint
 * afterwards.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace gw {

// Compares a snapshot of the drawing fields with the previous one. The colour is left out because
// Graphic::Refresh compares it itself; a new field that affects the mesh must join State, or
// changing it will not cause a rebuild.
bool Image::ContentChanged() {
    State now{sprite, type, fillMethod, fillAmount, fillOrigin, fillClockwise, fillCenter, preserveAspect};
    if (now == last_) return false;
    last_ = now;
    return true;
}

void Image::SetNativeSize() {
    // The lower bound keeps a zero pixelsPerUnit from dividing by zero.
    Vector2 s = sprite.size() / std::max(1e-6f, sprite.pixelsPerUnit);
    if (s.x <= 0 || s.y <= 0) return;
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s.x);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s.y);
}

// Maps the point's fraction of the rectangle onto the sprite's uv range, whose low corner is in x,
// y and high corner in z, w. A side of zero length gives fraction 0 instead of a division by zero.
Vector2 Image::UvAt(const Rect& r, Vector2 p) const {
    Vector2 f{r.width != 0 ? (p.x - r.x) / r.width : 0.0f, r.height != 0 ? (p.y - r.y) / r.height : 0.0f};
    return {sprite.uv.x + (sprite.uv.z - sprite.uv.x) * f.x, sprite.uv.y + (sprite.uv.w - sprite.uv.y) * f.y};
}

void Image::OnPopulateMesh(UiMesh& mesh, const Rect& rect, float /*canvasScale*/) {
    switch (type) {
        case Type::Simple: Simple(mesh, rect); break;
        case Type::Sliced: Sliced(mesh, rect); break;
        case Type::Filled: Filled(mesh, rect); break;
    }
}

void Image::Simple(UiMesh& m, Rect r) const {
    Vector2 s = sprite.size();
    // Shrinks the local copy of the rectangle on one axis, and the pivot decides where the spare
    // room goes. A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so the height
    // becomes 50 and a pivot of 0.5 moves it up by 25.
    if (preserveAspect && s.x > 0 && s.y > 0 && r.width > 0 && r.height > 0) {
        float spriteRatio = s.x / s.y, rectRatio = r.width / r.height;
        const Vector2 pv = rectTransform().pivot;
        if (spriteRatio > rectRatio) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * pv.y;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * pv.x;
            r.width = w;
        }
    }
    m.AddQuad(r.min(), r.max(), {sprite.uv.x, sprite.uv.y}, {sprite.uv.z, sprite.uv.w}, color);
}

void Image::Sliced(UiMesh& m, const Rect& r) const {
    if (!sprite.texture || sprite.border == Vector4(0.0f)) {
        m.AddQuad(r.min(), r.max(), {sprite.uv.x, sprite.uv.y}, {sprite.uv.z, sprite.uv.w}, color);
        return;
    }
    const float tw = static_cast<float>(sprite.texture->width()), th = static_cast<float>(sprite.texture->height());
    const float ppu = std::max(1e-6f, sprite.pixelsPerUnit);
    // Borders in canvas units; shrunk together when the rectangle is smaller than both.
    float l = sprite.border.x / ppu, b = sprite.border.y / ppu, rr = sprite.border.z / ppu, t = sprite.border.w / ppu;
    // Borders of 10 and 10 in a width of 15 are scaled by 0.75 to 7.5 each, which leaves no middle
    // column. The uv cuts below still use the full borders, so the corners are squeezed, not
    // cropped.
    if (l + rr > r.width && l + rr > 0) {
        float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height && b + t > 0) {
        float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
    float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    float us[4] = {sprite.uv.x, sprite.uv.x + sprite.border.x / tw, sprite.uv.z - sprite.border.z / tw, sprite.uv.z};
    float vs[4] = {sprite.uv.y, sprite.uv.y + sprite.border.y / th, sprite.uv.w - sprite.border.w / th, sprite.uv.w};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Skips empty columns and rows, such as those of a side without a border.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            m.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
        }
    }
}

void Image::Filled(UiMesh& m, const Rect& r) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        Radial(m, r, amount);
        return;
    }
    Vector2 lo = r.min(), hi = r.max();
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * amount;
        // With a width of 200, an amount of 0.25 and the right origin, the quad keeps the
        // rightmost 50 units. Any other origin value fills from the left.
        if (fillOrigin == OriginRight) lo.x = hi.x - w;
        else hi.x = lo.x + w;
    } else {
        float h = r.height * amount;
        if (fillOrigin == OriginTop) lo.y = hi.y - h;
        else hi.y = lo.y + h;
    }
    m.AddQuad(lo, hi, UvAt(r, lo), UvAt(r, hi), color);
}

// A clock-face fill: a fan from the centre over the part of the rectangle's outline that
// lies within the swept angle, with the outline's corners as extra fan points.
void Image::Radial(UiMesh& m, const Rect& r, float amount) const {
    const Vector2 c = r.center();
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    if (hw <= 0 || hh <= 0) return;
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    const float start = kStart[std::clamp(fillOrigin, 0, 3)] * Mathf::Deg2Rad;
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2.0f * Mathf::PI;
    // Follows a ray from the centre at angle a to the first side it meets, hence the smaller of
    // the two distances. The huge value stands for a side the ray runs parallel to.
    auto onOutline = [&](float a) {
        float ca = std::cos(a), sa = std::sin(a);
        float tx = std::abs(ca) > 1e-6f ? hw / std::abs(ca) : 1e30f;
        float ty = std::abs(sa) > 1e-6f ? hh / std::abs(sa) : 1e30f;
        float t = std::min(tx, ty);
        return Vector2(c.x + ca * t, c.y + sa * t);
    };
    // The corners' angles measured along the sweep from the start.
    std::vector<float> stops;
    const float corners[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
    for (float ca : corners) {
        // For a square starting at the bottom and filling clockwise, the lower left corner at -135
        // degrees is 45 degrees along the sweep, and the lower right one at -45 gives -45, wrapped
        // to 315. Corners almost at either end of the sweep are dropped, as they would only add
        // slivers.
        float d = (ca - start) * dir;
        d = std::fmod(d, 2.0f * Mathf::PI);
        if (d < 0) d += 2.0f * Mathf::PI;
        if (d > 1e-5f && d < sweep - 1e-5f) stops.push_back(d);
    }
    std::sort(stops.begin(), stops.end());
    uint32_t centre = m.AddVertex(c, UvAt(r, c), color);
    Vector2 p0 = onOutline(start);
    uint32_t prev = m.AddVertex(p0, UvAt(r, p0), color);
    // The end of the sweep is larger than every kept corner, so appending it after the sort keeps
    // the order. Half a turn on that square gives stops at 45, 135 and 180 degrees, hence three
    // triangles.
    stops.push_back(sweep);
    for (float d : stops) {
        Vector2 p = onOutline(start + dir * d);
        uint32_t cur = m.AddVertex(p, UvAt(r, p), color);
        m.AddTriangle(centre, prev, cur);
        prev = cur;
    }
}

}  // namespace gw
