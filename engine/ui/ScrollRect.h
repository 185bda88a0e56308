#pragma once
// ScrollRect: a dragged list or page. The content rectangle moves under the viewport
// rectangle (which clips it: give the viewport a RectMask2D), with inertia after release
// and, by movementType, a rubber band back inside the bounds or a hard clamp.
//
// Normalised positions: 0 shows the content's left (bottom) edge, 1 its right (top) edge.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace gw {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;                  // the moving rectangle, a child of the viewport
    Ref<RectTransform> viewport;                 // the window onto the content; this object's if unset
    bool horizontal = true;                      // may move sideways
    bool vertical = true;                        // may move up and down
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;                     // seconds the rubber band takes to pull back
    bool inertia = true;                         // keep moving after release
    float decelerationRate = 0.135f;             // fraction of speed kept per second
    Vector2 velocity{0.0f};                      // canvas units per second
    Event<Vector2> onValueChanged;               // the normalised position after a move

    void LateUpdate() override;                  // inertia and rubber band on real time
    void OnDisable() override;

    Vector2 normalizedPosition();                // horizontal and vertical, see above
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {0.0f, 0.0f}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(float steps, Vector2 screenPoint) override;   // the wheel moves a list along its axis
    float scrollSensitivity = 60.0f;             // canvas units per wheel step

private:
    RectTransform* view();
    void Bounds(Rect& viewBounds, Rect& contentBounds);      // both in the viewport's local space
    Vector2 CalculateOffset(Vector2 delta);                  // what puts the content back inside after a move
    void SetContentPosition(Vector2 anchored);
    void SetAxisNormalized(int axis, float v);

    bool dragging_ = false;
    Vector2 pointerStartLocal_{0.0f};
    Vector2 contentStart_{0.0f};
    Vector2 prevPosition_{0.0f};
    bool hasPrev_ = false;
};

}  // namespace gw
