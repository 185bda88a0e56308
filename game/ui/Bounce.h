#pragma once
// The bounce family: a value goes from its normal state to a target and back, a number of
// times, each half in 1 / speed seconds of game time (or of real time with useUnscaledTime).
// BounceColours pulses the colour of the image or text on its object, BounceMatColours the
// main colour of its renderer's material (with an optional delay first and a pause at the
// target; a negative count pulses until disabled), BounceSize the object's scale.
// BounceColours and BounceMatColours start when enabled and on DoBounce; BounceSize when
// enabled. At the end (ResetToDefaults) the component disables itself, and disabling always
// puts the normal value back.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Graphic;
class Material;

// The shared timing of a bounce: out and back, count times (forever when count < 0 and
// allowed), with an optional start delay and pause at the target.
struct BounceTiming {
    float speed = 1.0f;
    int32_t count = 1;
    bool endless = false;          // a negative count bounces without end
    bool useUnscaledTime = false;
    float startDelay = -1.0f;      // seconds before the first bounce when positive
    float delayAtTarget = -1.0f;   // seconds held at the target when positive
};

// One bounce run; apply(t) sets the value at lerp(default, target, t). For the members below.
Routine BounceRoutine(BounceTiming timing, std::function<void(float)> apply, std::function<void()> done);

class BounceColours : public Component {
public:
    Color targetColour{1.0f, 0.0f, 0.0f, 1.0f};
    float speed = 1.0f;
    int32_t count = 1;
    bool useUnscaledTime = false;
    Color defaultColour;                  // taken when created

    void Awake() override;
    void OnEnable() override { DoBounce(); }
    void OnDisable() override;
    void DoBounce();                      // (re)start; activates the object if it is off itself
    void ResetToDefaults() { SetEnabled(false); }

private:
    Ref<Graphic> graphic_;
    RoutineHandle run_;
};

class BounceMatColours : public Component {
public:
    Color targetColour{1.0f, 0.0f, 0.0f, 1.0f};
    float speed = 1.0f;
    int32_t count = 1;                    // negative: until disabled
    float startDelay = -1.0f;
    float delayAtTarget = -1.0f;
    bool useUnscaledTime = false;
    Color defaultColour;                  // taken when created

    void Awake() override;                // the renderer gets a material of its own
    void OnEnable() override { DoBounce(); }
    void OnDisable() override;
    void DoBounce();
    void ResetToDefaults() { SetEnabled(false); }

private:
    Material* material_ = nullptr;        // the renderer's own copy, alive with the renderer
    Ref<Component> renderer_;
    RoutineHandle run_;
};

class BounceSize : public Component {
public:
    Vector3 targetScale{2.0f, 2.0f, 2.0f};
    float speed = 1.0f;
    int32_t count = 1;
    bool useUnscaledTime = false;
    Vector3 defaultScale{1.0f};           // taken when created

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ResetToDefaults() { SetEnabled(false); }
};

}  // namespace gw
