#pragma once
// Tweens: one value eased from a start to an end over a time, for the small motions that
// need no state machine (a window popping in, a chest lid, a bobbing marker).
//
// A tween belongs to an object: its Tweener component (added on first use) runs the
// object's tweens in Update and they die with the object. The start value is read when
// the tween starts (after its delay), so tweens queued one after another chain smoothly.
//
//   Tweens::ScaleTo(panel->transform(), Vec::One, 0.25f, Ease::OutBack).Unscaled();
//   Tweens::Value(obj, 0, 1, 2, [img](float a) { img->color.a = a; }).Loops(-1, TweenLoop::PingPong);
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class GameObject;
class Tweener;

enum class TweenLoop { Restart, PingPong };

// A handle with setters; it stays safe to use after the tween or its object is gone.
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(Tweener* owner, uint64_t id);
    TweenRef& Delay(float seconds);                         // wait before starting
    TweenRef& Loops(int count, TweenLoop mode = TweenLoop::Restart);   // -1 for ever; count plays in all
    TweenRef& Unscaled(bool on = true);                     // real time (runs through the pause)
    TweenRef& OnComplete(std::function<void()> fn);         // after the last play
    void Kill(bool complete = false);                       // stop now; complete jumps to the end of the play first
    bool IsRunning() const;                                 // not yet finished or killed
    uint64_t id() const { return id_; }

private:
    Ref<Tweener> owner_;
    uint64_t id_ = 0;
};

namespace Tweens {
// The driver: apply(eased fraction 0..1) is called every frame; start() when it starts.
TweenRef Custom(GameObject& owner, float duration, Ease ease, std::function<void()> start,
                std::function<void(float)> apply);
TweenRef Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> apply,
               Ease ease = Ease::OutQuad);                                  // any float
TweenRef ColorTo(GameObject& owner, const Color& from, const Color& to, float duration,
                 std::function<void(const Color&)> apply, Ease ease = Ease::Linear);  // a colour
TweenRef MoveLocal(Transform& t, const Vector3& to, float duration, Ease ease = Ease::OutQuad);   // local position
TweenRef Move(Transform& t, const Vector3& to, float duration, Ease ease = Ease::OutQuad);        // world position
TweenRef ScaleTo(Transform& t, const Vector3& to, float duration, Ease ease = Ease::OutQuad);     // local scale
TweenRef RotateLocal(Transform& t, const Quaternion& to, float duration, Ease ease = Ease::OutQuad);  // local rotation
void KillAll(GameObject& owner, bool complete = false);     // stop every tween of an object
int Count(const GameObject& owner);                          // tweens of an object still running
}  // namespace Tweens

// Runs the tweens of its object; added by Tweens:: on first use.
class Tweener : public Component {
public:
    struct Entry {
        uint64_t id = 0;
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        Ease ease = Ease::Linear;
        int loops = 1;                 // plays left; negative for ever
        TweenLoop loopMode = TweenLoop::Restart;
        bool forward = true;
        bool unscaled = false;
        bool started = false;
        bool dead = false;
        std::function<void()> start;
        std::function<void(float)> apply;
        std::function<void()> complete;
    };
    uint64_t Add(Entry e);              // queue a tween; returns its id
    Entry* Find(uint64_t id);           // may be null
    void Kill(uint64_t id, bool complete);
    void KillAll(bool complete);
    int running() const;
    void Step(float scaledDt, float realDt);   // advance every tween (Update does this)
    void Update() override;

private:
    std::deque<Entry> entries_;   // a deque: callbacks may add tweens while one runs
    uint64_t nextId_ = 0;
    int stepping_ = 0;
};

}  // namespace gw
