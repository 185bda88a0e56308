/*
 * Follows the Animator on the same object while enabled and routes its events by name; an unknown
 * name does nothing.
 */
#include "game/environment/AnimationEvents.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace gw {

void AnimationEvents::CastEventAdditional(int i) {
    // With two actions only 0 and 1 raise; other indices, negative ones included, are ignored.
    if (i >= 0 && i < static_cast<int>(additionalEvents.size())) additionalEvents[static_cast<size_t>(i)].Raise();
}

void AnimationEvents::Dispatch(const AnimationEvent& e) {
    if (e.name == "CastEvent1") CastEvent1();
    else if (e.name == "CastEvent2") CastEvent2();
    else if (e.name == "CastEvent3") CastEvent3();
    else if (e.name == "CastEventAdditional") CastEventAdditional(static_cast<int>(std::lround(e.value)));
}

void AnimationEvents::OnEnable() {
    if (Animator* a = GetComponent<Animator>())
        token_ = a->onEvent.Subscribe([this](const AnimationEvent& e) { Dispatch(e); });
}

void AnimationEvents::OnDisable() {
    if (Animator* a = GetComponent<Animator>()) a->onEvent.Unsubscribe(token_);
    token_ = 0;
}

}  // namespace gw
