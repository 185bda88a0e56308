/*
 * Moves a value from its default to a target and back: the colour of a graphic, the colour of a
 * material, or a scale. The three components share BounceRoutine, which hands a factor between 0
 * and 1 to their apply callback and calls done after the last bounce. The colour effects can be
 * restarted through DoBounce, while the size effect starts whenever it is enabled. Disabling a
 * component stops its routine and puts the default back, so an effect cut short leaves no trace.
 */
#include "game/ui/Bounce.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace gw {

// The parameters are taken by value so that they live in the coroutine across its waits; dt and
// wait refer to that copy of timing. Speed is in crossings per second and must be positive, or t
// never passes 1. At speed 2 with frames of 0.2 s, apply gets 0.4, 0.8, 1 on the way out and 0.6,
// 0.2, 0 on the way back.
Routine BounceRoutine(BounceTiming timing, std::function<void(float)> apply, std::function<void()> done) {
    auto dt = [&timing] { return timing.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(); };
    auto wait = [&timing](float s) { return timing.useUnscaledTime ? Wait::RealSeconds(s) : Wait::Seconds(s); };
    if (timing.startDelay > 0.0f) co_await wait(timing.startDelay);
    for (int32_t a = 0; timing.endless || a < timing.count; ++a) {
        float t = 0.0f;
        while (true) {   // out
            t += timing.speed * dt();
            if (t > 1.0f) break;
            apply(t);
            co_await Wait::Frame();
        }
        // The step that passes 1 leaves the loop unapplied, so the exact target is set here.
        apply(1.0f);
        if (timing.delayAtTarget > 0.0f) co_await wait(timing.delayAtTarget);
        t = 0.0f;
        while (true) {   // back
            // Waits before the first step, unlike the way out, so the target stays for a frame
            // even without a delay. It also gives every bounce at least one wait, so an endless
            // one cannot spin within a frame.
            co_await Wait::Frame();
            t += timing.speed * dt();
            if (t > 1.0f) break;
            apply(1.0f - t);
        }
        apply(0.0f);
    }
    done();
}

// DoBounce restarts the effect, also one that has ended (its component disabled itself): the
// object is activated if it is off itself, the component enabled again. Either step runs
// OnEnable, which starts the bounce through DoBounce; then there is nothing left to do here.
// False also when the object stays hidden under an inactive parent.
static bool StartsHere(Component& c) {
    if (!c.gameObject().activeSelf()) {
        c.gameObject().SetActive(true);
        // A component that was already enabled has started through OnEnable by now. A disabled one
        // in a visible object goes on to SetEnabled below.
        if (c.enabled() || !c.gameObject().activeInHierarchy()) return false;
    }
    if (!c.gameObject().activeInHierarchy()) return false;
    if (!c.enabled()) {
        c.SetEnabled(true);
        return false;
    }
    return true;
}

// --- BounceColours ---

void BounceColours::Awake() {
    graphic_ = GetComponent<Graphic>();
    if (Graphic* g = graphic_.get()) defaultColour = g->color;
}

void BounceColours::DoBounce() {
    if (!StartsHere(*this)) return;
    // Two routines would write the colour by turns; the stopped one does not reach its done
    // callback.
    StopRoutine(run_);
    BounceTiming timing{speed, count, false, useUnscaledTime};
    Ref<BounceColours> self(this);
    run_ = StartRoutine(BounceRoutine(
        timing,
        [self](float t) {
            if (self && self->graphic_) self->graphic_->color = Color::Lerp(self->defaultColour, self->targetColour, t);
        },
        [self] {
            if (self) self->ResetToDefaults();
        }));
}

void BounceColours::OnDisable() {
    StopRoutine(run_);
    if (Graphic* g = graphic_.get()) g->color = defaultColour;
}

// --- BounceMatColours ---

void BounceMatColours::Awake() {
    if (auto* r = GetComponent<MeshRenderer>()) {
        renderer_ = r;
        material_ = &r->OwnMaterial();
        defaultColour = material_->color;
    }
}

void BounceMatColours::DoBounce() {
    if (!StartsHere(*this)) return;
    StopRoutine(run_);
    // A negative count means endless: -1 runs until stopped, 3 makes three trips, 0 ends after the
    // start delay.
    BounceTiming timing{speed, count, count < 0, useUnscaledTime, startDelay, delayAtTarget};
    Ref<BounceMatColours> self(this);
    run_ = StartRoutine(BounceRoutine(
        timing,
        [self](float t) {
            if (self && self->renderer_ && self->material_)
                self->material_->color = Color::Lerp(self->defaultColour, self->targetColour, t);
        },
        [self] {
            if (self) self->ResetToDefaults();
        }));
}

void BounceMatColours::OnDisable() {
    StopRoutine(run_);
    if (renderer_ && material_) material_->color = defaultColour;
}

// --- BounceSize ---

void BounceSize::Awake() { defaultScale = transform().localScale(); }

void BounceSize::OnEnable() {
    BounceTiming timing{speed, count, false, useUnscaledTime};
    Ref<BounceSize> self(this);
    StartRoutine(BounceRoutine(
        timing,
        [self](float t) {
            if (self) self->transform().SetLocalScale(Vec::Lerp(self->defaultScale, self->targetScale, t));
        },
        [self] {
            if (self) self->ResetToDefaults();
        }));
}

void BounceSize::OnDisable() {
    // Stopped before the scale is restored, so no later step can overwrite it.
    StopAllRoutines();
    transform().SetLocalScale(defaultScale);
}

}  // namespace gw
