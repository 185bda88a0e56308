/*
 * Eases values over time for one object at a time. The Tweens functions pack a start and an apply
 * callback into an entry, give it to the object's Tweener and return a handle that finds the entry
 * again by id. Step then takes the entry through delay, start, apply, looping and completion.
 * Callbacks may add or kill tweens in the middle of this, so finished entries are only marked dead
 * and are erased when the outermost Step ends.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

// --- Tweener ---

uint64_t Tweener::Add(Entry e) {
    // Ids start at 1, so the 0 in a default handle matches no entry.
    e.id = ++nextId_;
    entries_.push_back(std::move(e));
    return nextId_;
}

// Dead entries are skipped even while they still sit in the deque, so a handle sees a finished
// tween as gone at once.
Tweener::Entry* Tweener::Find(uint64_t id) {
    for (Entry& e : entries_)
        if (e.id == id && !e.dead) return &e;
    return nullptr;
}

void Tweener::Kill(uint64_t id, bool complete) {
    Entry* e = Find(id);
    if (!e) return;
    // Marked before the callbacks run, so a callback that kills the same tween finds nothing and
    // completion cannot run twice.
    e->dead = true;
    if (complete) {
        // A tween killed during its delay has not read its start value yet; transform tweens fill
        // it in here, before apply uses it.
        if (!e->started && e->start) e->start();
        // The end of the play under way (a backward ping-pong play ends at the start).
        if (e->apply) e->apply(Easing::Apply(e->ease, e->forward ? 1.0f : 0.0f));
        if (e->complete) e->complete();
    }
}

void Tweener::KillAll(bool complete) {
    // Ids are gathered first because completion callbacks may add entries, which would invalidate
    // the loop's iterators. Tweens added that way are not in the list and survive.
    std::vector<uint64_t> ids;
    for (const Entry& e : entries_)
        if (!e.dead) ids.push_back(e.id);
    for (uint64_t id : ids) Kill(id, complete);
}

int Tweener::running() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void Tweener::Step(float scaledDt, float realDt) {
    // A counter, not a flag: a callback may call Step again, and the inner call must not erase
    // entries the outer loop is still indexing.
    ++stepping_;
    // Tweens added by a callback during this step wait for the next one.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].dead) continue;
        float dt = entries_[i].unscaled ? realDt : scaledDt;
        if (entries_[i].delay > 0.0f) {
            entries_[i].delay -= dt;
            if (entries_[i].delay > 0.0f) continue;
            // Time left over after the delay goes into the play: with 0.1 s of delay left and a
            // 0.25 s step, the tween starts 0.15 s in.
            dt = -entries_[i].delay;
            entries_[i].delay = 0.0f;
        }
        if (!entries_[i].started) {
            entries_[i].started = true;
            if (entries_[i].start) entries_[i].start();
        }
        // This reference outlasts the callbacks below, because adding at the end of a deque keeps
        // references valid and erasing waits.
        Entry& e = entries_[i];
        e.elapsed += dt;
        bool finishedPlay = e.duration <= 0.0f || e.elapsed >= e.duration;
        // A duration of zero or less skips the division and lands on the end value in its first
        // step.
        float f = e.duration > 0.0f ? std::min(e.elapsed / e.duration, 1.0f) : 1.0f;
        // A backward play feeds the reversed fraction into the ease, so it retraces the same
        // curve: at a quarter of the time it applies the ease of 0.75.
        if (e.apply) e.apply(Easing::Apply(e.ease, e.forward ? f : 1.0f - f));
        Entry& after = e;
        // The apply callback may have killed this tween; without the dead check it would loop or
        // complete again.
        if (!finishedPlay || after.dead) continue;
        // Positive counts run down to 0 and a negative count is never touched, so it loops for
        // ever.
        if (after.loops > 0) --after.loops;
        if (after.loops != 0) {
            // The overshoot carries into the next play to keep the rhythm: a 1 s play that reached
            // 1.2 s resumes at 0.2 s. At most one play ends per step.
            after.elapsed = after.duration > 0.0f ? std::max(0.0f, after.elapsed - after.duration) : 0.0f;
            if (after.loopMode == TweenLoop::PingPong) after.forward = !after.forward;
            continue;
        }
        after.dead = true;
        if (after.complete) {
            // Moved into a local so that what the callback captured is released right after the
            // call, not when the entry is erased.
            auto fn = std::move(after.complete);
            fn();
        }
    }
    --stepping_;
    if (stepping_ == 0)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                       entries_.end());
}

void Tweener::Update() { Step(Time::deltaTime(), Time::unscaledDeltaTime()); }

// --- TweenRef ---

TweenRef::TweenRef(Tweener* owner, uint64_t id) : owner_(owner), id_(id) {}

TweenRef& TweenRef::Delay(float seconds) {
    // Replaces the remaining delay. Step checks the delay before anything else, so setting it on a
    // running tween holds that tween for the given time.
    if (owner_)
        if (auto* e = owner_->Find(id_)) e->delay = seconds;
    return *this;
}
TweenRef& TweenRef::Loops(int count, TweenLoop mode) {
    if (owner_)
        if (auto* e = owner_->Find(id_)) {
            // Zero is stored as a single play; negative counts pass through as endless.
            e->loops = count == 0 ? 1 : count;
            e->loopMode = mode;
        }
    return *this;
}
TweenRef& TweenRef::Unscaled(bool on) {
    if (owner_)
        if (auto* e = owner_->Find(id_)) e->unscaled = on;
    return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
    if (owner_)
        if (auto* e = owner_->Find(id_)) e->complete = std::move(fn);
    return *this;
}
void TweenRef::Kill(bool complete) {
    if (owner_) owner_->Kill(id_, complete);
}
// Find is not a const method, hence the cast, though the lookup changes nothing. A tween still
// waiting in its delay counts as running.
bool TweenRef::IsRunning() const { return owner_ && const_cast<Tweener*>(owner_.get())->Find(id_) != nullptr; }

// --- Tweens ---

namespace Tweens {

namespace {
Tweener& TweenerOf(GameObject& owner) {
    if (auto* t = owner.GetComponent<Tweener>()) return *t;
    return *owner.AddComponent<Tweener>();
}
}  // namespace

// Queues the entry only: neither callback runs here, and the first apply comes from a later Step.
// The other tween makers end up here.
TweenRef Custom(GameObject& owner, float duration, Ease ease, std::function<void()> start,
                std::function<void(float)> apply) {
    Tweener& tw = TweenerOf(owner);
    Tweener::Entry e;
    e.duration = duration;
    e.ease = ease;
    e.start = std::move(start);
    e.apply = std::move(apply);
    return TweenRef(&tw, tw.Add(std::move(e)));
}

TweenRef Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> apply, Ease ease) {
    // Both ends are fixed at the call, so no start callback is needed. From 2 to 6, an eased
    // fraction of 0.5 gives 4, and eases that overshoot go past 6.
    return Custom(owner, duration, ease, nullptr,
                  [from, to, apply = std::move(apply)](float f) { apply(from + (to - from) * f); });
}

TweenRef ColorTo(GameObject& owner, const Color& from, const Color& to, float duration,
                 std::function<void(const Color&)> apply, Ease ease) {
    return Custom(owner, duration, ease, nullptr, [from, to, apply = std::move(apply)](float f) {
        apply(Color(from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
                    from.a + (to.a - from.a) * f));
    });
}

namespace {
// A transform tween: reads its start value when it starts, writes the eased value.
template <typename V, typename Get, typename Set>
TweenRef TransformTween(Transform& t, const V& to, float duration, Ease ease, Get get, Set set) {
    // The start and apply callbacks are separate closures, so the start value lives in shared
    // storage: one writes it and the other reads it.
    auto from = std::make_shared<V>();
    Transform* tp = &t;   // the tween dies with the transform's object
    return Custom(
        t.gameObject(), duration, ease, [from, tp, get] { *from = get(*tp); },
        [from, tp, to, set](float f) { set(*tp, *from, to, f); });
}
}  // namespace

TweenRef MoveLocal(Transform& t, const Vector3& to, float duration, Ease ease) {
    return TransformTween<Vector3>(
        t, to, duration, ease, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, const Vector3& a, const Vector3& b, float f) { x.SetLocalPosition(a + (b - a) * f); });
}

TweenRef Move(Transform& t, const Vector3& to, float duration, Ease ease) {
    // The getter and setter must use the same space; reading a local position and writing a world
    // one would make the object jump at the start.
    return TransformTween<Vector3>(
        t, to, duration, ease, [](Transform& x) { return x.position(); },
        [](Transform& x, const Vector3& a, const Vector3& b, float f) { x.SetPosition(a + (b - a) * f); });
}

TweenRef ScaleTo(Transform& t, const Vector3& to, float duration, Ease ease) {
    return TransformTween<Vector3>(
        t, to, duration, ease, [](Transform& x) { return x.localScale(); },
        [](Transform& x, const Vector3& a, const Vector3& b, float f) { x.SetLocalScale(a + (b - a) * f); });
}

// Slerp takes the shorter way round, so a target 270 degrees away is reached by turning 90 degrees
// in the other direction.
TweenRef RotateLocal(Transform& t, const Quaternion& to, float duration, Ease ease) {
    return TransformTween<Quaternion>(
        t, to, duration, ease, [](Transform& x) { return x.localRotation(); },
        [](Transform& x, const Quaternion& a, const Quaternion& b, float f) {
            x.SetLocalRotation(glm::normalize(glm::slerp(a, b, f)));   // overshooting eases extrapolate
        });
}

void KillAll(GameObject& owner, bool complete) {
    // Looks the component up without adding one, so an object that never had tweens stays as it
    // was.
    if (auto* t = owner.GetComponent<Tweener>()) t->KillAll(complete);
}

int Count(const GameObject& owner) {
    const auto* t = owner.GetComponent<Tweener>();
    return t ? t->running() : 0;
}

}  // namespace Tweens

}  // namespace gw
