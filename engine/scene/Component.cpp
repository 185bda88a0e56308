/*
 * Switches a component on and off and runs its routines, leaving the records and the stepping to
 * its scene. enabled_ is the component's own switch, while live_ says whether it is running; the
 * two differ while its object is inactive.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gw {

Component::~Component() {
    // Normally the scene stopped them already; this covers a component torn down with its scene.
    for (RoutineRecord* r : routines_) r->owner = nullptr;
}

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return *gameObject_->scene(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the switch changes; GameObject::ActivateComponents acts on it
    // later.
    if (destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (on) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Awake may have switched the component off, deactivated the object or already made it
        // live.
        if (enabled_ && !live_ && gameObject_->activeInHierarchy()) scene().EnableComponent(this);
    } else if (live_) {
        scene().DisableComponent(this);
    }
}

RoutineHandle Component::StartRoutine(Routine r) {
    if (!r.valid()) return {};
    if (destroyed_ || dying_ || gameObject_->isDestroyingNow()) {
        Log::Warning("Routine not started: '{0}' is being destroyed", gameObject_->name);
        return {};
    }
    if (!gameObject_->activeInHierarchy()) {
        Log::Warning("Routine not started: '{0}' is inactive", gameObject_->name);
        return {};
    }
    RoutineRecord* rec = scene().StartRoutineRecord(this, r.Release());
    // Read before the step, so the handle does not depend on rec outliving it.
    uint64_t id = rec->id;
    scene().StepRoutine(rec);
    return {id};
}

void Component::StopRoutine(RoutineHandle h) {
    if (!h) return;
    for (RoutineRecord* r : routines_) {
        if (r->id == h.id) {
            scene().StopRoutineRecord(r);
            return;
        }
    }
}

void Component::StopAllRoutines() {
    if (routines_.empty()) return;
    // Stopping may change routines_, so the loop runs over a copy.
    std::vector<RoutineRecord*> copy = routines_;
    for (RoutineRecord* r : copy) scene().StopRoutineRecord(r);
}

bool Component::IsRoutineRunning(RoutineHandle h) const {
    for (RoutineRecord* r : routines_)
        if (r->id == h.id && !r->done) return true;
    return false;
}

}  // namespace gw
