/*
 * Shows one prize on the wheel, blinks its lights and runs the prize animation. Awake has to come
 * before ShowRecieveAnimation, because it caches the animator and subscribes to the "done" event.
 * That event is what clears isAnimationWorking again.
 */
#include "game/rewards/RouletteSegment.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardBurst.h"
#include "game/rewards/RouletteFlare.h"

namespace gw {

void RouletteSegment::Awake() {
    animator_ = GetComponent<Animator>();
    if (Animator* a = animator_.get())
        a->onEvent.Subscribe([this](const AnimationEvent& e) {
            if (e.name == "done") OnAnimationDone();
        });
}

void RouletteSegment::Init(const UiSprite& iconSprite, int32_t amount) {
    if (Image* i = icon.get()) i->sprite = iconSprite;
    Text* t = textAmount.get();
    if (!t) return;
    // No amount to show: the text object is hidden, and a later Init with a positive amount turns
    // it back on.
    if (amount <= 0) {
        t->gameObject().SetActive(false);
        return;
    }
    t->text = fmt::format("x{0}", amount);
    t->gameObject().SetActive(true);
}

void RouletteSegment::ShowRecieveAnimation() {
    if (RewardBurst* b = psStartRecieve.get()) b->Play();
    if (Animator* a = animator_.get()) {
        isAnimationWorking = true;
        a->SetTrigger("recieve");
    } else {
        // Without an animator no "done" event would ever clear the flag.
        isAnimationWorking = false;
    }
}

void RouletteSegment::ResetSegment() {
    if (Animator* a = animator_.get()) a->Play("idle");
}

void RouletteSegment::StartBlinking() {
    // Ends the earlier Blink first, or two loops would fight over the lights.
    StopAllRoutines();
    StartRoutine(Blink());
}

Routine RouletteSegment::Blink() {
    for (bool evenBlue = true;; evenBlue = !evenBlue) {
        for (size_t i = 0; i < flares.size(); ++i) {
            RouletteFlare* f = flares[i].get();
            if (!f) continue;
            // First pass: lights 0 and 2 blue, 1 and 3 red; the next pass swaps them.
            if ((i % 2 == 0) == evenBlue) f->SetFlareBlue();
            else f->SetFlareRed();
        }
        co_await Wait::RealSeconds(flareBounceDelay);
    }
}

}  // namespace gw
