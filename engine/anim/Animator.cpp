/*
 * Plays a controller's states by resolving clip tracks to numbered value slots once, then filling
 * and writing those slots on each tick. Binding is lazy: most entry points first compare the bound
 * controller with the assigned one and rebuild parts, slots and parameters when they differ. A
 * tick picks a transition, advances the playing state and any fade target, samples both into
 * parallel buffers, blends them and writes the result to transforms and setters. Clip events
 * collected while advancing are raised last. The slot tables are indexed by the controller's state
 * and track order, so they must be rebuilt together.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

namespace {
// Gives the index into Part::slot: 0 to 2 position, 3 to 5 rotation, 6 to 8 scale. Rebind and
// WritePose depend on this layout.
int AxisOf(AnimProperty p) {
    switch (p) {
        case AnimProperty::PositionX: return 0;
        case AnimProperty::PositionY: return 1;
        case AnimProperty::PositionZ: return 2;
        case AnimProperty::RotationX: return 3;
        case AnimProperty::RotationY: return 4;
        case AnimProperty::RotationZ: return 5;
        case AnimProperty::ScaleX: return 6;
        case AnimProperty::ScaleY: return 7;
        case AnimProperty::ScaleZ: return 8;
        case AnimProperty::Custom: return -1;
    }
    return -1;
}
}  // namespace

// --- binding ---

int Animator::PartIndex(const std::string& path) {
    Transform* t = path.empty() ? &transform() : transform().Find(path);
    if (!t) return -1;
    GameObject* go = &t->gameObject();
    // Different paths can lead to the same object; sharing one part keeps two entries from writing
    // the same transform. The rest rotation is taken when the part is first added.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].object.get() == go) return static_cast<int>(i);
    Part p;
    p.object = go;
    p.restRotation = t->localRotation();
    parts_.push_back(p);
    return static_cast<int>(parts_.size()) - 1;
}

void Animator::Rebind() {
    bound_ = controller.get();
    parts_.clear();
    slots_.clear();
    stateSlots_.clear();
    if (!bound_) return;
    // Values survive a repeated Rebind of the same controller as long as the parameter count
    // matches. EnsureBound empties the list first, so a new controller starts from its defaults.
    if (params_.size() != bound_->parameters().size()) {
        params_.clear();
        for (const AnimatorParameter& p : bound_->parameters()) params_.push_back(p.defaultValue);
    }
    for (const AnimatorState& s : bound_->states()) {
        std::vector<int> trackSlots;
        if (s.clip) {
            for (const AnimationTrack& tr : s.clip->tracks) {
                const int part = PartIndex(tr.path);
                // A track whose part is missing still gets an entry, -1, because Sample pairs
                // trackSlots[k] with tracks[k].
                int slot = -1;
                if (part < 0) {
                    if (std::find(warned_.begin(), warned_.end(), tr.path) == warned_.end()) {
                        warned_.push_back(tr.path);
                        Log::Warning("Animator on '{0}': no part '{1}'", gameObject().name, tr.path);
                    }
                } else if (tr.property == AnimProperty::Custom) {
                    // Custom tracks meet across clips by part and name, so a fade blends them.
                    for (size_t i = 0; i < slots_.size() && slot < 0; ++i)
                        if (slots_[i].part == part && slots_[i].property == AnimProperty::Custom &&
                            slots_[i].customName == tr.customName)
                            slot = static_cast<int>(i);
                    // The slot keeps the setter of the first track that creates it; later tracks
                    // with the same part and name feed their values to that setter.
                    if (slot < 0) {
                        slot = static_cast<int>(slots_.size());
                        slots_.push_back(Slot{part, AnimProperty::Custom, 0.0f, false, tr.setter, tr.customName});
                    }
                } else {
                    const int axis = AxisOf(tr.property);
                    Part& p = parts_[static_cast<size_t>(part)];
                    if (p.slot[axis] < 0) {
                        Transform& t = p.object->transform();
                        // Rotation keeps a rest of 0 because its values are offsets in degrees
                        // over restRotation, while position and scale are absolute and need the
                        // value the part has now.
                        float rest = 0.0f;
                        if (axis < 3) rest = t.localPosition()[axis];
                        else if (axis >= 6) rest = t.localScale()[axis - 6];
                        p.slot[axis] = static_cast<int>(slots_.size());
                        slots_.push_back(Slot{part, tr.property, rest, true, {}, {}});
                    }
                    slot = p.slot[axis];
                }
                trackSlots.push_back(slot);
            }
        }
        // Pushed for states without a clip too, so stateSlots_ stays indexed by state.
        stateSlots_.push_back(std::move(trackSlots));
    }
    valuesA_.assign(slots_.size(), 0.0f);
    valuesB_.assign(slots_.size(), 0.0f);
    animA_.assign(slots_.size(), 0);
    animB_.assign(slots_.size(), 0);
    // A valid current state keeps playing through a Rebind; otherwise play starts at the default
    // state with no fade.
    if (current_.state < 0 || current_.state >= static_cast<int>(bound_->states().size())) {
        current_ = Playing{bound_->defaultState(), 0.0, true};
        next_ = Playing{};
    }
}

void Animator::EnsureBound() {
    // Compares pointers, so a changed hierarchy under the same controller is picked up by calling
    // Rebind, not here. Playback is reset first because state indices belong to the old
    // controller.
    if (bound_ != controller.get()) {
        current_ = Playing{};
        next_ = Playing{};
        params_.clear();
        Rebind();
    }
}

// --- parameters ---

int Animator::Param(const std::string& name) const {
    // With no controller there is nothing to look up, so the name is not logged.
    if (!bound_) return -1;
    const int i = bound_->FindParameter(name);
    if (i < 0 && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        Log::Warning("Animator on '{0}': no parameter '{1}'", gameObject().name, name);
    }
    return i;
}

void Animator::SetTrigger(const std::string& name) {
    EnsureBound();
    const int i = Param(name);
    if (i >= 0) params_[static_cast<size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
    EnsureBound();
    const int i = Param(name);
    if (i >= 0) params_[static_cast<size_t>(i)] = 0.0f;
}
bool Animator::IsTriggerSet(const std::string& name) const { return GetBool(name); }
void Animator::SetBool(const std::string& name, bool value) {
    EnsureBound();
    const int i = Param(name);
    if (i >= 0) params_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const { return GetFloat(name) != 0.0f; }
void Animator::SetFloat(const std::string& name, float value) {
    EnsureBound();
    const int i = Param(name);
    if (i >= 0) params_[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(const std::string& name) const {
    // Reading binds as well, so a getter called before the first tick returns the controller's
    // default instead of indexing an empty list.
    const_cast<Animator*>(this)->EnsureBound();
    const int i = Param(name);
    return i >= 0 ? params_[static_cast<size_t>(i)] : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
// All parameters are stored as floats; rounding makes 2.6 read as 3 where a cast would give 2.
int Animator::GetInteger(const std::string& name) const { return static_cast<int>(std::lround(GetFloat(name))); }

// --- playback ---

bool Animator::HasState(const std::string& name) const { return controller && controller->FindState(name) >= 0; }

// A fade of zero seconds takes the immediate branch of StartTransition, which also drops a running
// fade.
void Animator::Play(const std::string& state, float normalizedTime) { CrossFade(state, 0.0f, normalizedTime); }

void Animator::CrossFade(const std::string& state, float seconds, float normalizedTime) {
    // Must come before the lookup, since the index found is valid just for the bound controller.
    EnsureBound();
    if (!bound_) return;
    const int i = bound_->FindState(state);
    if (i < 0) {
        if (std::find(warned_.begin(), warned_.end(), state) == warned_.end()) {
            warned_.push_back(state);
            Log::Warning("Animator on '{0}': no state '{1}'", gameObject().name, state);
        }
        return;
    }
    StartTransition(i, seconds, normalizedTime);
}

// Expects a valid state index. The start time is cycles times clip length, so 0.5 in a 2 second
// clip starts at 1 second; a state without a clip starts at 0.
void Animator::StartTransition(int to, float seconds, float normalizedTime) {
    const AnimatorState& s = bound_->states()[static_cast<size_t>(to)];
    const double len = s.clip ? s.clip->length : 0.0;
    Playing p{to, normalizedTime * len, true};
    if (seconds <= 0.0f || current_.state < 0) {
        current_ = p;
        next_ = Playing{};
        fadeElapsed_ = fadeDuration_ = 0.0f;
        return;
    }
    // The source stays in current_ until Tick sees the fade end. A call during a fade replaces the
    // target and restarts the weight from 0.
    next_ = p;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = seconds;
}

float Animator::Normalized(const Playing& p) const {
    if (!bound_ || p.state < 0) return 0.0f;
    const AnimatorState& s = bound_->states()[static_cast<size_t>(p.state)];
    const float len = s.clip ? s.clip->length : 0.0f;
    // The result is not wrapped: 3 seconds of a 2 second loop give 1.5. A state without a clip, or
    // with zero length, counts as finished, so an exit time of up to 1 passes at once.
    return len > 0.0f ? static_cast<float>(p.time / len) : 1.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    const_cast<Animator*>(this)->EnsureBound();   // binding is lazy; asking binds
    AnimatorStateInfo info;
    if (!bound_ || current_.state < 0) return info;
    const AnimatorState& s = bound_->states()[static_cast<size_t>(current_.state)];
    info.index = current_.state;
    info.name = s.name;
    info.normalizedTime = Normalized(current_);
    info.length = s.clip ? s.clip->length : 0.0f;
    info.loop = s.clip && s.clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!bound_ || next_.state < 0) return info;
    const AnimatorState& s = bound_->states()[static_cast<size_t>(next_.state)];
    info.index = next_.state;
    info.name = s.name;
    info.normalizedTime = Normalized(next_);
    info.length = s.clip ? s.clip->length : 0.0f;
    info.loop = s.clip && s.clip->loop;
    return info;
}

bool Animator::IsInTransition() const { return next_.state >= 0; }

// All conditions must hold, together with the exit time if there is one. The caller passes the
// time of the current state, and a parameter the controller lacks makes the transition fail.
bool Animator::ConditionsHold(const AnimatorTransition& t, float normalized) const {
    // Since cycles keep counting, an exit time of 0.9 stays satisfied in later loops, not just
    // near the end of each.
    if (t.hasExitTime && normalized < t.exitTime) return false;
    if (!t.hasExitTime && t.conditions.empty()) return false;   // would fire every frame
    for (const AnimatorCondition& c : t.conditions) {
        const int i = bound_->FindParameter(c.parameter);
        if (i < 0) return false;
        const float v = params_[static_cast<size_t>(i)];
        bool ok = false;
        switch (c.mode) {
            case AnimCondition::If: ok = v != 0.0f; break;
            case AnimCondition::IfNot: ok = v == 0.0f; break;
            case AnimCondition::Greater: ok = v > c.threshold; break;
            case AnimCondition::Less: ok = v < c.threshold; break;
            // Both sides are rounded, so a float of 2.4 equals a threshold of 2.
            case AnimCondition::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
            case AnimCondition::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Called once a transition is certain to start, so a trigger tested by a rejected transition stays
// set. Bools and numbers keep their values.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const int i = bound_->FindParameter(c.parameter);
        if (i >= 0 && bound_->parameters()[static_cast<size_t>(i)].type == AnimParamType::Trigger)
            params_[static_cast<size_t>(i)] = 0.0f;
    }
}

void Animator::CheckTransitions() {
    // Triggers set during a fade are not consumed here and wait for a tick after it has ended.
    if (next_.state >= 0 || current_.state < 0) return;   // a fade runs to its end
    const std::string& here = bound_->states()[static_cast<size_t>(current_.state)].name;
    const float norm = Normalized(current_);
    // Any-state transitions first, then the current state's own, each in authored order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : bound_->transitions()) {
            // An empty source name marks a transition from any state.
            const bool any = t.from.empty();
            if (pass == 0 ? !any : (any || t.from != here)) continue;
            const int to = bound_->FindState(t.to);
            if (to < 0) continue;
            // Without this, an any-state transition whose condition stays true would restart its
            // own target again and again.
            if (any && to == current_.state && !t.canTransitionToSelf) continue;
            if (!ConditionsHold(t, norm)) continue;
            ConsumeTriggers(t);
            StartTransition(to, t.duration, 0.0f);
            // At most one transition starts per tick, so the first match in order wins.
            return;
        }
    }
}

// Moves one state's time forward and queues the events it passed. Time is kept unwrapped, so a
// loop's passes can be told apart; Sample does the wrapping.
void Animator::Advance(Playing& p, float dt) {
    if (p.state < 0) return;
    const AnimatorState& s = bound_->states()[static_cast<size_t>(p.state)];
    const double from = p.time;
    const bool inclusive = p.fresh;
    p.time += static_cast<double>(dt) * s.speed;
    p.fresh = false;
    const AnimationClip* c = s.clip.get();
    if (!c || c->events.empty() || c->length <= 0.0f) return;
    const double to = p.time;
    // The window leaves out its start and includes its end, so an event on the border of two ticks
    // is raised once. The first advance of a state includes the start as well, or an event at time
    // 0 would be missed on entry.
    auto inWindow = [&](double at) { return (inclusive ? at >= from : at > from) && at <= to; };
    if (!c->loop) {
        for (const AnimationEvent& e : c->events)
            if (inWindow(e.time)) pendingEvents_.push_back(e);
        return;
    }
    const double len = c->length;
    // Checks the events of each cycle touched. With length 2 and an event at 0.5, going from 1.9
    // to 2.6 spans cycles 0 and 1 and queues the one at 2.5. At most 64 cycles are examined, which
    // bounds the work of a huge step.
    const double k0 = std::floor(from / len), k1 = std::floor(to / len);
    for (double k = k0; k <= k1 && k - k0 < 64; k += 1.0)
        for (const AnimationEvent& e : c->events)
            if (inWindow(k * len + e.time)) pendingEvents_.push_back(e);
}

// Both output vectors must already have one entry per slot, as Rebind sizes them. Slots the state
// does not play get their rest value and a 0 flag.
void Animator::Sample(const Playing& p, std::vector<float>& out, std::vector<uint8_t>& animated) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        out[i] = slots_[i].rest;
        animated[i] = 0;
    }
    if (p.state < 0) return;
    const AnimatorState& s = bound_->states()[static_cast<size_t>(p.state)];
    if (!s.clip) return;
    const float t = s.clip->SampleTime(static_cast<float>(p.time));
    const std::vector<int>& trackSlots = stateSlots_[static_cast<size_t>(p.state)];
    for (size_t k = 0; k < trackSlots.size(); ++k) {
        const int slot = trackSlots[k];
        if (slot < 0) continue;
        // If two tracks of a clip share a slot, the later one wins.
        out[static_cast<size_t>(slot)] = s.clip->tracks[k].curve.Evaluate(t);
        animated[static_cast<size_t>(slot)] = 1;
    }
}

void Animator::WritePose() {
    Sample(current_, valuesA_, animA_);
    if (next_.state >= 0) {
        Sample(next_, valuesB_, animB_);
        // A state that does not play a slot contributes its rest value to the fade: from 10
        // towards a rest of 2 at weight 0.25 gives 8.
        const float w = fadeDuration_ > 0.0f ? Mathf::Clamp01(fadeElapsed_ / fadeDuration_) : 1.0f;
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].hasRest && !(animA_[i] && animB_[i])) {
                // No rest value to fade against: the side that plays it holds it.
                if (animB_[i]) valuesA_[i] = valuesB_[i];
                // Marks the slot as played by either side; the setter loop below reads this flag.
                animA_[i] = animA_[i] | animB_[i];
                continue;
            }
            valuesA_[i] += (valuesB_[i] - valuesA_[i]) * w;
            animA_[i] = animA_[i] | animB_[i];
        }
    }
    for (Part& part : parts_) {
        GameObject* go = part.object.get();
        // The object may have been destroyed since binding.
        if (!go) continue;
        Transform& t = go->transform();
        bool movePos = false, moveRot = false, moveScale = false;
        for (int a = 0; a < 9; ++a) {
            if (part.slot[a] < 0) continue;
            if (a < 3) movePos = true;
            else if (a < 6) moveRot = true;
            else moveScale = true;
        }
        if (movePos) {
            // Starts from the present position so axes without a track keep what other code gave
            // them. Scale does the same.
            Vector3 p = t.localPosition();
            for (int a = 0; a < 3; ++a)
                if (part.slot[a] >= 0) p[a] = valuesA_[static_cast<size_t>(part.slot[a])];
            if (p != t.localPosition()) t.SetLocalPosition(p);
        }
        if (moveRot) {
            Vector3 e(0.0f);
            for (int a = 0; a < 3; ++a)
                if (part.slot[3 + a] >= 0) e[a] = valuesA_[static_cast<size_t>(part.slot[3 + a])];
            // Built from the rest rotation rather than the current one, so offsets do not pile up
            // from tick to tick. Axes without a track count as 0 degrees.
            const Quaternion q = part.restRotation * Quat::Euler(e);
            if (q != t.localRotation()) t.SetLocalRotation(q);
        }
        if (moveScale) {
            Vector3 s = t.localScale();
            for (int a = 0; a < 3; ++a)
                if (part.slot[6 + a] >= 0) s[a] = valuesA_[static_cast<size_t>(part.slot[6 + a])];
            if (s != t.localScale()) t.SetLocalScale(s);
        }
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        // Setters run after all transforms are written, and are skipped for slots that neither
        // playing state animates.
        if (s.property != AnimProperty::Custom || !animA_[i] || !s.setter) continue;
        if (GameObject* go = parts_[static_cast<size_t>(s.part)].object.get()) s.setter(*go, valuesA_[i]);
    }
}

void Animator::Tick(float dt) {
    EnsureBound();
    if (!bound_ || current_.state < 0) return;
    // Scales the fade as well as the states, since fadeElapsed_ advances by the same dt.
    dt *= speed;
    // Runs before the advance, so a state entered now already moves by dt in this tick. Exit times
    // are therefore tested against the time reached in the previous tick.
    CheckTransitions();
    Advance(current_, dt);
    if (next_.state >= 0) {
        Advance(next_, dt);
        fadeElapsed_ += dt;
    }
    WritePose();
    // Checked after the pose is written, so the last tick of a fade shows the target at full
    // weight. The target carries over its time and cleared fresh flag, so it continues without a
    // jump or repeated events.
    if (next_.state >= 0 && fadeElapsed_ >= fadeDuration_) {
        current_ = next_;
        next_ = Playing{};
    }
    if (!pendingEvents_.empty()) {
        // Raised after the pose is written; a listener may fire triggers for the next frame.
        std::vector<AnimationEvent> events;
        // Swapping to a local list lets a listener call back into the animator without changing
        // the list being walked.
        events.swap(pendingEvents_);
        for (const AnimationEvent& e : events) onEvent.Raise(e);
    }
}

void Animator::LateUpdate() { Tick(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace gw
