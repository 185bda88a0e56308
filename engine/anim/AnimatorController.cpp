/*
 * Assembles a state machine description through chained calls. The transition setters append
 * conditions or overwrite timing fields and return the same transition, while the state and
 * parameter calls return the controller. States are referred to by name and nothing checks those
 * names when a transition is added, so transitions may be written before their states.
 * DefaultState is different: it resolves its name at once and needs the state to exist already.
 */
#include "engine/anim/AnimatorController.h"

namespace gw {

AnimatorTransition& AnimatorTransition::If(std::string param) {
    // The threshold is a filler here, since this mode tests only whether the parameter is set.
    conditions.push_back({AnimCondition::If, std::move(param), 0.0f});
    return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string param) {
    conditions.push_back({AnimCondition::IfNot, std::move(param), 0.0f});
    return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string param, float threshold) {
    conditions.push_back({AnimCondition::Greater, std::move(param), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string param, float threshold) {
    conditions.push_back({AnimCondition::Less, std::move(param), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::Equals(std::string param, float value) {
    conditions.push_back({AnimCondition::Equals, std::move(param), value});
    return *this;
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string param, float value) {
    conditions.push_back({AnimCondition::NotEqual, std::move(param), value});
    return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalised) {
    // The flag must go with the value: exitTime already holds 1.0 in a new transition, so the
    // number alone cannot show that a wait was asked for.
    hasExitTime = true;
    exitTime = normalised;
    return *this;
}
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    // Negative lengths become 0, an immediate switch: -0.5 is stored as 0.
    duration = seconds < 0.0f ? 0.0f : seconds;
    return *this;
}
AnimatorTransition& AnimatorTransition::ToSelf(bool allow) {
    canTransitionToSelf = allow;
    return *this;
}

std::shared_ptr<AnimatorController> AnimatorController::Create() { return std::make_shared<AnimatorController>(); }

AnimatorController& AnimatorController::State(std::string name, ClipPtr clip, float speed) {
    states_.push_back(AnimatorState{std::move(name), std::move(clip), speed});
    // Only the first state added moves the index from -1 to 0; later ones leave the default alone.
    if (defaultState_ < 0) defaultState_ = 0;
    return *this;
}

AnimatorController& AnimatorController::Bool(std::string name, bool value) {
    // Defaults of the four parameter types share one float field, so true is kept as 1 and false
    // as 0.
    params_.push_back({std::move(name), AnimParamType::Bool, value ? 1.0f : 0.0f});
    return *this;
}
AnimatorController& AnimatorController::Float(std::string name, float value) {
    params_.push_back({std::move(name), AnimParamType::Float, value});
    return *this;
}
AnimatorController& AnimatorController::Int(std::string name, int value) {
    params_.push_back({std::move(name), AnimParamType::Int, static_cast<float>(value)});
    return *this;
}
AnimatorController& AnimatorController::Trigger(std::string name) {
    params_.push_back({std::move(name), AnimParamType::Trigger, 0.0f});
    return *this;
}

AnimatorController& AnimatorController::DefaultState(std::string name) {
    const int i = FindState(name);
    // An unknown name leaves the previous default in place.
    if (i >= 0) defaultState_ = i;
    return *this;
}

AnimatorTransition& AnimatorController::Transition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions_.push_back(std::move(t));
    // The caller goes on configuring the stored element, not the local t. Later additions at the
    // end of the deque do not move it.
    return transitions_.back();
}

AnimatorTransition& AnimatorController::FromAnyState(std::string to) { return Transition("", std::move(to)); }

// Linear search; with duplicate names the earliest added state wins.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace gw
