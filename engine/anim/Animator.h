#pragma once
// Animator: plays an AnimatorController on its object. Game code sets parameters
// (bools, floats, ints, triggers); the animator takes the transitions whose conditions
// hold, cross-fades between states, writes the clips' pose into the parts and raises the
// clips' events as their times are passed.
//
// It runs in LateUpdate, after Update and the routines, so a trigger fired anywhere in
// a frame is seen in that frame. Time is game time (stands still in pause) unless
// `useUnscaledTime`, for interface animations that play while the game is paused.
//
// Parts not animated by the playing states are put back to the pose they had when the
// animator bound them, so a state never leaves a limb where another state left it.
// Paths are resolved once (at the first use, or on Rebind) and held by Ref, so a part
// destroyed later is skipped.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

struct AnimatorStateInfo {
    int index = -1;                 // state index in the controller, -1 for none
    std::string name;
    float normalizedTime = 0.0f;    // cycles played: 0.5 is halfway through the first, 1.5 halfway through the second
    float length = 0.0f;            // seconds of the state's clip
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
public:
    ControllerPtr controller;           // may be null: the animator does nothing
    float speed = 1.0f;                 // multiplies every state's speed
    bool useUnscaledTime = false;       // real time instead of game time
    Event<const AnimationEvent&> onEvent;   // a clip's event was passed

    // --- parameters (an unknown name is logged once and ignored) ---
    void SetTrigger(const std::string& name);              // set until a transition consumes it
    void ResetTrigger(const std::string& name);            // clear a trigger not yet consumed
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // --- playback ---
    void Play(const std::string& state, float normalizedTime = 0.0f);               // jump to a state now
    void CrossFade(const std::string& state, float seconds, float normalizedTime = 0.0f);  // blend into a state
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;   // the state playing (the source during a fade)
    AnimatorStateInfo GetNextAnimatorStateInfo() const;      // the state faded into, index -1 when none
    bool IsInTransition() const;
    bool HasState(const std::string& name) const;
    void Tick(float dt);                 // advance by dt seconds now: transitions, pose, events
    void Rebind();                       // resolve the parts again and take their pose as the rest pose

    void LateUpdate() override;

private:
    struct Playing {
        int state = -1;
        double time = 0.0;              // seconds of play (not wrapped)
        bool fresh = true;              // events at its current time still to fire
    };
    struct Part {
        Ref<GameObject> object;
        Quaternion restRotation{1, 0, 0, 0};
        int slot[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};   // position xyz, rotation xyz, scale xyz
    };
    struct Slot {
        int part = -1;
        AnimProperty property = AnimProperty::PositionY;
        float rest = 0.0f;
        bool hasRest = true;            // custom tracks have none: they are left alone when unplayed
        AnimSetter setter;
        std::string customName;
    };

    void EnsureBound();
    int Param(const std::string& name) const;          // index or -1, logging unknown names once
    bool ConditionsHold(const AnimatorTransition& t, float normalized) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void StartTransition(int to, float seconds, float normalizedTime);
    void CheckTransitions();
    void Advance(Playing& p, float dt);
    void Sample(const Playing& p, std::vector<float>& out, std::vector<uint8_t>& animated) const;
    void WritePose();
    float Normalized(const Playing& p) const;
    int PartIndex(const std::string& path);

    const AnimatorController* bound_ = nullptr;
    std::vector<float> params_;
    Playing current_;
    Playing next_;                      // state -1 when no fade runs
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    std::vector<Part> parts_;
    std::vector<Slot> slots_;
    std::vector<std::vector<int>> stateSlots_;   // per state: the slot of each track of its clip
    std::vector<float> valuesA_, valuesB_;
    std::vector<uint8_t> animA_, animB_;
    std::vector<AnimationEvent> pendingEvents_;
    mutable std::vector<std::string> warned_;
};

}  // namespace gw
