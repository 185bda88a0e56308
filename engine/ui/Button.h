#pragma once
// Button: raises onClick when a finger goes down and up on it (without dragging away),
// tinting its target graphic while pressed or when it cannot be used.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace gw {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;                              // reacts to pointers and Click
    Event<> onClick;                                       // raised on each click
    Ref<Graphic> targetGraphic;                            // tinted by state; the graphic on this object if unset
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void Awake() override;
    void LateUpdate() override;                            // keep the tint in step with the state
    void OnDisable() override;

    void Click();                                          // click as a player would (scripts, tests): onClick if usable
    bool IsInteractable() const;                           // own flag and every canvas group above allow it
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void ApplyTint();
    bool pressed_ = false;
};

}  // namespace gw
