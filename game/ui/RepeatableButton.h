#pragma once
// RepeatableButton: a button that clicks again and again while it is held (amounts in a
// market): after delayBeforeStartRepeating real seconds it clicks, then ever faster, from
// repeatPeriodStart down to repeatPeriodEnd over repeatTicksBeforeMaxSpeed clicks. Letting
// go (or a drag taking the finger) stops it; the ordinary click on release still happens.
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gw {

class Button;

class RepeatableButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    float delayBeforeStartRepeating = 1.0f;   // real seconds
    float repeatTicksBeforeMaxSpeed = 20.0f;
    float repeatPeriodStart = 0.5f;           // real seconds
    float repeatPeriodEnd = 0.05f;
    Ref<Button> btn;                          // the button on the same object when unset

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    int repeats() const { return repeats_; }  // clicks made by holding, since the last press

private:
    Routine Repeat();
    RoutineHandle routine_;
    int repeats_ = 0;
};

}  // namespace gw
