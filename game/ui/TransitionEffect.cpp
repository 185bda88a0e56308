/*
 * Covers the screen, runs an action behind the cover and uncovers it again, all in one coroutine
 * on the run's single instance. ShowEffect starts Run, which waits on isShowed and then isHided,
 * the flags the looks set through OnShowed and OnHided. The instance sits in the run's state,
 * registered by Awake and cleared by OnDestroy.
 */
#include "game/ui/TransitionEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"

namespace gw {
namespace {
struct TransitionSlot {
    Ref<TransitionEffect> instance;
};
}  // namespace

TransitionEffect* TransitionEffect::instance() {
    if (!RunContext::HasCurrent()) return nullptr;
    return RunState<TransitionSlot>().instance.get();
}

void TransitionEffect::Awake() {
    TransitionSlot& s = RunState<TransitionSlot>();
    if (s.instance && s.instance.get() != this) {
        Destroy(&gameObject());   // the run has its transition already
        return;
    }
    s.instance = this;
    HideLooks();
}

void TransitionEffect::OnDestroy() {
    if (!RunContext::HasCurrent()) return;
    TransitionSlot& s = RunState<TransitionSlot>();
    // A duplicate destroyed by Awake also comes through here and must not clear the registered
    // instance.
    if (s.instance.get() == this) s.instance = nullptr;
}

bool TransitionEffect::IsRunning() const { return routine_ && IsRoutineRunning(routine_); }

void TransitionEffect::HideLooks() {
    for (auto& a : animators)
        if (a) a->gameObject().SetActive(false);
}

void TransitionEffect::ShowEffect(std::function<void()> action, std::function<bool()> condition, int number) {
    TransitionEffect* t = instance();
    // With no active instance to run the coroutine, the action happens at once and the condition
    // is not waited for.
    if (!t || !t->isActiveAndEnabled()) {
        if (action) action();
        return;
    }
    // A run stopped before its screen was covered never performs its action.
    if (t->routine_) t->StopRoutine(t->routine_);
    t->routine_ = t->StartRoutine(t->Run(std::move(action), std::move(condition), number));
}

Routine TransitionEffect::Run(std::function<void()> action, std::function<bool()> condition, int number) {
    // An abandoned run may have left its look active.
    HideLooks();
    const int count = static_cast<int>(animators.size());
    if (number >= count) {
        Log::Warning("Transition effect {0} does not exist; one is picked at random", number);
        number = -1;
    }
    if (number < 0) number = Random::Range(0, count);
    current_ = number;
    // Reset before the look starts; a flag left true by the last run would end the waits below at
    // once.
    isShowed = isHided = false;
    Ref<Animator> look = count > 0 ? animators[static_cast<size_t>(number)] : Ref<Animator>();
    if (!look) {
        // Nothing to cover the screen with: the change happens in plain sight.
        if (action) action();
        co_return;
    }
    look->gameObject().SetActive(true);
    look->SetBool("closed", false);
    look->Play("Covering");
    // Waits are named locals: GCC 12 may destroy a co_await operand's temporaries twice,
    // which a captured Ref or std::function does not survive.
    Wait covered = Wait::Until([this] { return isShowed; });
    co_await covered;
    if (action) action();
    if (condition) {
        Wait held = Wait::While([&condition] { return condition(); });
        co_await held;
    }
    // The action or the wait may have destroyed the look, for instance with its scene, so it is
    // checked again.
    if (look) look->SetBool("closed", true);
    // A destroyed look can no longer report OnHided, so its loss ends the wait too; otherwise the
    // routine would never finish.
    Wait uncovered = Wait::Until([this, &look] { return isHided || !look; });
    co_await uncovered;
    if (look) look->gameObject().SetActive(false);
}

}  // namespace gw
