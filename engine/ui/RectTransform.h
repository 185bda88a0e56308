#pragma once
// RectTransform: the interface layout of an object, kept beside its Transform.
//
// An element is placed inside its parent's rectangle by two anchors (fractions of the
// parent's size), a pivot (a fraction of its own size), the pivot's offset from the
// anchors (anchoredPosition) and the size beyond the anchors' span (sizeDelta). Layout
// writes the pivot's place into the Transform's local position, so a root canvas whose
// Transform scales canvas units to pixels makes world coordinates screen pixels
// (bottom-left origin, y up) and Transform scale and rotation work on interface objects.
//
// Layout is derived on demand: the canvas lays out its tree before it hit-tests or draws,
// and the getters below lay out the chain above an element first, so values read right
// after a change are current. Code that moves an element through its Transform's local
// position (a knob, a wheel) is honoured: the next layout takes the new local position
// as the element's anchored position. The local position is written when the component
// wakes and at each layout; code that reads it right after changing the fields (a stick
// remembering its wheel's rest place) calls EnsureLayout() first.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Camera;

// An axis-aligned rectangle: x, y is its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    static Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    Rect Intersect(const Rect& o) const;                 // the overlap, zero-sized when none
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    RectTransform() : Component(UiRole::RectTransform) {}
    enum class Axis { Horizontal, Vertical };

    // --- editor values ---
    Vector2 anchorMin{0.5f, 0.5f};        // fraction of the parent's rectangle, bottom-left anchor
    Vector2 anchorMax{0.5f, 0.5f};        // fraction of the parent's rectangle, top-right anchor
    Vector2 pivot{0.5f, 0.5f};            // fraction of this rectangle around which it sits, scales and turns
    Vector2 anchoredPosition{0.0f};       // the pivot's offset from the anchors' reference point, canvas units
    Vector2 sizeDelta{100.0f, 100.0f};    // size beyond the span between the anchors, canvas units

    // --- derived (each lays out the chain above first) ---
    Rect rect() const;                                   // local rectangle, relative to the pivot
    void GetWorldCorners(Vector3 out[4]) const;          // bottom-left, top-left, top-right, bottom-right in screen pixels
    Rect ScreenRect() const;                             // bounding box of the world corners
    Vector2 size() const { return rect().size(); }       // width and height in canvas units

    // --- helpers ---
    void SetSizeWithCurrentAnchors(Axis axis, float size);          // make the rectangle this wide or high
    void SetAnchors(Vector2 min, Vector2 max);                       // both anchors at once
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);  // fill the parent, inset by margins

    // Screen point to a point of the element's local rectangle (relative to the pivot). The camera is
    // for camera-space canvases and may be null for overlay canvases. False when the plane is edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    // Whether the screen point falls inside the element's rectangle. The camera may be null.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* cam = nullptr);

    void Awake() override;                               // lay out once, so the local position is current

    // --- used by the canvas ---
    void LayoutIn(const Rect& parentRect);               // place this element inside its parent's rectangle
    void LayoutAsRoot(Vector2 size);                     // a root canvas: the rectangle is the whole screen
    const Rect& cachedRect() const { return rect_; }     // the last layout's rectangle, without laying out
    void EnsureLayout() const;                           // lay out the chain of rectangles above and this one

private:
    Rect rect_;
    Vector2 anchorRef_{0.0f};     // where the anchors put the pivot at the last layout, in the parent's space
    Vector3 written_{0.0f};       // the local position the last layout wrote
    bool hasWritten_ = false;
};

}  // namespace gw
