/*
 * Switches a block between two looks, normal and expanded, one visible at a time. Expand and Hide
 * record the new state at once, then either swap the looks directly or let a coroutine change the
 * height first.
 */
#include "game/ui/CollapsableSwitcher.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gw {
namespace {
void SetHeight(RectTransform* rt, float h) {
    if (rt) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
}
void Show(RectTransform* rt, bool on) {
    if (rt) rt->gameObject().SetActive(on);
}
}  // namespace

void CollapsableSwitcher::SwitchTo(bool expanded) {
    Show(stateNormal.get(), !expanded);
    Show(stateExpanded.get(), expanded);
}

void CollapsableSwitcher::Expand(bool force) {
    if (isExpanded && !force) return;
    isExpanded = true;
    StopAllRoutines();
    // Coroutines need an active object, so an inactive block swaps at once, as a forced call does.
    if (force || !gameObject().activeInHierarchy()) {
        SwitchTo(true);
        return;
    }
    anim_ = StartRoutine(Animate(true));
}

void CollapsableSwitcher::Hide(bool force) {
    if (!isExpanded && !force) return;
    isExpanded = false;
    StopAllRoutines();
    if (force || !gameObject().activeInHierarchy()) {
        SwitchTo(false);
        return;
    }
    anim_ = StartRoutine(Animate(false));
}

Routine CollapsableSwitcher::Animate(bool expand) {
    // The look the block comes from carries the change of height; the other one takes over.
    RectTransform* moving = expand ? stateNormal.get() : stateExpanded.get();
    // Brings the starting look back, since a stopped animation may have left either one showing;
    // the height also restarts from its full starting value.
    SwitchTo(!expand);
    float from = expand ? heightNormal : heightExpanded;
    float to = expand ? heightExpanded : heightNormal;
    float t = 0.0f;
    SetHeight(moving, from);
    while (t <= 1.0f) {
        co_await Wait::Frame();
        // Unscaled time keeps the block moving while the game is paused; a collapseSpeed of 4
        // takes about a quarter of a second.
        t += Time::unscaledDeltaTime() * collapseSpeed;
        if (t <= 1.0f) SetHeight(moving, Mathf::Lerp(from, to, t));
    }
    // The look taking over gets the exact final height before it appears, so the swap doesn't
    // jump.
    SetHeight(expand ? stateExpanded.get() : stateNormal.get(), to);
    SwitchTo(expand);
}

}  // namespace gw
