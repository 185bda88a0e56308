#pragma once
// AnimatorController: the shared description of a state machine (what an editor saves as
// an animation controller): states with their clips, parameters, and transitions with
// conditions on the parameters. Many animators may play one controller.
//
//   auto c = AnimatorController::Create();
//   c->State("Idle", idle).State("Attack", strike).Trigger("attack");
//   c->Transition("Idle", "Attack").If("attack").Duration(0.1f);
//   c->Transition("Attack", "Idle").ExitTime(1.0f);     // back when the strike has played
//   c->FromAnyState("Die").If("Die");
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace gw {

enum class AnimParamType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    float defaultValue = 0.0f;            // floats, ints and bools (0 or 1)
};

enum class AnimCondition { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimCondition mode = AnimCondition::If;   // If: bool true or trigger set; IfNot: bool false
    std::string parameter;
    float threshold = 0.0f;                   // for the comparisons
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;                             // may be null: a state that holds the rest pose
    float speed = 1.0f;
};

struct AnimatorTransition {
    std::string from;                         // "" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;                 // wait for the source state's normalised time
    float exitTime = 1.0f;                    // normalised time at which it may leave
    float duration = 0.1f;                    // seconds of cross-fade (0 switches at once)
    bool canTransitionToSelf = false;         // any-state transitions only

    AnimatorTransition& If(std::string param);                         // a bool is true or a trigger is set
    AnimatorTransition& IfNot(std::string param);                      // a bool is false
    AnimatorTransition& Greater(std::string param, float threshold);   // float or int above threshold
    AnimatorTransition& Less(std::string param, float threshold);      // float or int below threshold
    AnimatorTransition& Equals(std::string param, float value);        // int equal to value
    AnimatorTransition& NotEqual(std::string param, float value);      // int not equal to value
    AnimatorTransition& ExitTime(float normalised);                    // leave once the source reached it
    AnimatorTransition& Duration(float seconds);                       // cross-fade length
    AnimatorTransition& ToSelf(bool allow = true);                     // any-state: may restart the same state
};

class AnimatorController {
public:
    static std::shared_ptr<AnimatorController> Create();

    AnimatorController& State(std::string name, ClipPtr clip, float speed = 1.0f);   // add a state; the first is the default
    AnimatorController& Bool(std::string name, bool value = false);                  // add parameters
    AnimatorController& Float(std::string name, float value = 0.0f);
    AnimatorController& Int(std::string name, int value = 0);
    AnimatorController& Trigger(std::string name);
    AnimatorController& DefaultState(std::string name);                              // the state an animator starts in
    AnimatorTransition& Transition(std::string from, std::string to);                // add a transition
    AnimatorTransition& FromAnyState(std::string to);                                // add an any-state transition

    int FindState(const std::string& name) const;          // index, or -1
    int FindParameter(const std::string& name) const;      // index, or -1
    int defaultState() const { return defaultState_; }     // -1 when there are no states
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return params_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> params_;
    std::deque<AnimatorTransition> transitions_;   // a deque keeps the references handed out valid
    int defaultState_ = -1;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace gw
