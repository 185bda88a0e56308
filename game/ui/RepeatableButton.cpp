/*
 * Holding the button runs one coroutine that raises the button's click event on a shrinking
 * real-time period. A press starts it, and release or disabling stops it. A new press replaces a
 * run still going and restarts the count.
 */
#include "game/ui/RepeatableButton.h"

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace gw {

void RepeatableButton::Awake() {
    if (!btn) btn = GetComponent<Button>();
}

void RepeatableButton::OnDisable() { StopRoutine(routine_); }

void RepeatableButton::OnPointerDown(PointerEventData& /*e*/) {
    StopRoutine(routine_);
    repeats_ = 0;
    routine_ = StartRoutine(Repeat());
}

void RepeatableButton::OnPointerUp(PointerEventData& /*e*/) {
    StopRoutine(routine_);
    routine_ = {};
}

Routine RepeatableButton::Repeat() {
    if (!btn || !btn->IsInteractable()) co_return;
    co_await Wait::RealSeconds(delayBeforeStartRepeating);
    float period = repeatPeriodStart;
    // With the defaults the step is (0.5 - 0.05) / 20 = 0.0225 s, so the waits run 0.5, 0.4775,
    // 0.455 and so on until they stay at 0.05.
    const float step = (repeatPeriodStart - repeatPeriodEnd) / repeatTicksBeforeMaxSpeed;
    while (true) {
        // Looked up again after every wait, because a click may have destroyed the button or made
        // it non-interactable.
        Button* b = btn.get();
        if (!b || !b->IsInteractable()) co_return;
        ++repeats_;
        b->onClick.Raise();
        co_await Wait::RealSeconds(period);
        period = Mathf::MoveTowards(period, repeatPeriodEnd, step);
    }
}

}  // namespace gw
