/*
 * Records what a routine waits for and lets one routine await another. A plain wait only stores
 * its condition, which the scene tests in its later passes. An awaited routine starts at once
 * under the same owner, linked to the outer one.
 */
#include "engine/scene/Routine.h"

#include <cstdio>
#include <exception>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gw {

void Routine::promise_type::unhandled_exception() {
    std::fprintf(stderr, "internal error: exception escaped a routine\n");
    std::terminate();
}

void Routine::promise_type::Suspend(const Wait& w) {
    WaitState& s = wait;
    s.kind = w.kind;
    s.suspendFrame = Time::frameCount();
    s.nested = nullptr;
    s.pred = nullptr;
    switch (w.kind) {
        case Wait::Kind::Frame: s.resumeFrame = s.suspendFrame + 1; break;
        // Counts below 1 become 1: Frames(0) in frame 10 resumes in 11, Frames(3) in 13.
        case Wait::Kind::Frames: s.resumeFrame = s.suspendFrame + (w.amount < 1 ? 1 : static_cast<int64_t>(w.amount)); break;
        case Wait::Kind::Seconds: s.deadline = Time::timeD() + w.amount; break;
        case Wait::Kind::RealSeconds: s.deadline = Time::realtimeSinceStartupD() + w.amount; break;
        case Wait::Kind::EndOfFrame: break;
        case Wait::Kind::Until:
        case Wait::Kind::While: s.pred = w.pred; break;
    }
}

void Routine::promise_type::SuspendOnNested(RoutineRecord* inner) {
    wait.kind = Wait::Kind::Until;  // never true by itself: the inner routine's end releases it
    wait.pred = [] { return false; };
    wait.suspendFrame = Time::frameCount();
    wait.nested = inner;
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> outer) {
    RoutineRecord* outerRec = outer.promise().record;
    if (!h_ || !outerRec || !outerRec->owner) return false;
    Component* owner = outerRec->owner;
    Scene& scene = owner->scene();
    // Release hands the coroutine to the record, so this Routine's destructor does not destroy it
    // too.
    RoutineRecord* inner = scene.StartRoutineRecord(owner, Release());
    inner->waiter = outerRec;
    // Set before the first step: if the inner ends there, FinishRoutine resets this wait.
    outer.promise().SuspendOnNested(inner);
    scene.StepRoutine(inner);
    if (inner->done) {
        // Finished without waiting: carry on at once.
        outer.promise().wait.nested = nullptr;
        return false;
    }
    // The outer stays suspended until StepRoutine sees the inner end and resumes it.
    return true;
}

}  // namespace gw
