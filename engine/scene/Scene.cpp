#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gw {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    DestroyAll();
    systems_.clear();
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

size_t Scene::liveComponentCount(int list) const {
    size_t n = 0;
    for (Component* c : lists_[list])
        if (c) ++n;
    return n;
}

size_t Scene::routineCount() const {
    size_t n = 0;
    for (const auto& r : routines_)
        if (!r->done) ++n;
    return n;
}

GameObject* Scene::NewObject(std::string name, Transform* parent, bool active) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name), this));
    GameObject* p = obj.get();
    p->activeSelf_ = active;
    p->sceneIndex_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(obj));
    if (parent) {
        p->transform_.parent_ = parent;
        parent->children_.push_back(&p->transform_);
        p->activeInHierarchy_ = active && parent->gameObject().activeInHierarchy();
        // Made by a callback under a dying parent: it never wakes and goes with the parent.
        if (parent->gameObject().destroyingNow_) p->destroying_ = p->destroyingNow_ = true;
    } else {
        p->activeInHierarchy_ = active && activated_;
    }
    return p;
}

// Delayed destroys are a min-heap on (time, order of the request): a frame looks only at
// the ones due, however many effects and spent balls are waiting.
static bool LaterDestroy(const Scene::Delayed& a, const Scene::Delayed& b) {
    return a.at > b.at || (a.at == b.at && a.seq > b.seq);
}

namespace {
void CollectSubtree(GameObject* obj, std::vector<GameObject*>& out) {
    out.push_back(obj);
    for (Transform* c : obj->transform().children()) CollectSubtree(&c->gameObject(), out);
}
}  // namespace

bool Scene::CanTakeObject(const GameObject& obj, const Scene& from, std::string* why) const {
    auto refuse = [why](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (tearingDown_ || from.tearingDown_) return refuse("a scene is being torn down");
    std::vector<GameObject*> all;
    CollectSubtree(const_cast<GameObject*>(&obj), all);
    for (const GameObject* o : all) {
        if (o->destroying_ || o->destroyingNow_) return refuse("'" + o->name + "' is being destroyed");
        // A live object sits in its scene's step lists, routines and systems (physics,
        // canvases); moving those piecemeal is what tore objects apart before.
        if (o->activeInHierarchy_) return refuse("'" + o->name + "' is active; deactivate it first");
    }
    return true;
}

std::unique_ptr<GameObject> Scene::RemoveObjectSlot(GameObject* obj) {
    // Swap-remove from objects_ by the index the object keeps; the index must be right.
    int idx = obj->sceneIndex_;
    assert(idx >= 0 && static_cast<size_t>(idx) < objects_.size() && objects_[static_cast<size_t>(idx)].get() == obj);
    if (idx < 0 || static_cast<size_t>(idx) >= objects_.size() || objects_[static_cast<size_t>(idx)].get() != obj)
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(objects_[static_cast<size_t>(idx)]);
    if (static_cast<size_t>(idx) != objects_.size() - 1) {
        objects_[static_cast<size_t>(idx)] = std::move(objects_.back());
        objects_[static_cast<size_t>(idx)]->sceneIndex_ = idx;
    }
    objects_.pop_back();
    obj->sceneIndex_ = -1;
    return owned;
}

void Scene::TakeObject(GameObject* obj, Scene& from) {
    std::vector<GameObject*> all;
    CollectSubtree(obj, all);
    for (GameObject* o : all) {
        std::unique_ptr<GameObject> owned = from.RemoveObjectSlot(o);
        if (!owned) continue;
        o->scene_ = this;
        o->sceneIndex_ = static_cast<int>(objects_.size());
        objects_.push_back(std::move(owned));
        for (auto& cp : o->components_) {
            Component* c = cp.get();
            // Asleep, so nothing of it is in a step list or a routine (CanTakeObject).
            assert(!c->live_ && c->routines_.empty());
            if (c->startQueued_) {
                for (auto& r : from.pendingStart_)
                    if (r.get() == c) r = nullptr;
                c->startQueued_ = false;   // queued again here when it is enabled
            }
        }
    }
    // Pending destroys follow their objects.
    for (auto it = from.delayed_.begin(); it != from.delayed_.end();) {
        if (GameObject* o = it->obj.get(); o && o->scene_ == this) {
            QueueDestroy(o, it->at);
            it = from.delayed_.erase(it);
        } else {
            ++it;
        }
    }
    std::make_heap(from.delayed_.begin(), from.delayed_.end(), LaterDestroy);
    for (auto it = from.componentDestroyQueue_.begin(); it != from.componentDestroyQueue_.end();) {
        if (Component* c = it->get(); c && c->gameObject().scene_ == this) {
            componentDestroyQueue_.push_back(*it);
            it = from.componentDestroyQueue_.erase(it);
        } else {
            ++it;
        }
    }
}

void Scene::Activate() {
    if (activated_) return;
    activated_ = true;
    for (GameObject* r : roots()) r->PropagateActive(true);
}

// --- step lists -------------------------------------------------------------

static const uint32_t kListFlag[kStepListCount] = {kStepFixedUpdate, kStepUpdate, kStepLateUpdate, kStepBeforeRender};

void Scene::AddToLists(Component* c) {
    for (int l = 0; l < kStepListCount; ++l) {
        if ((c->stepMask_ & kListFlag[l]) && c->stepIndex_[l] < 0) {
            c->stepIndex_[l] = static_cast<int>(lists_[l].size());
            lists_[l].push_back(c);
        }
    }
}

void Scene::RemoveFromLists(Component* c) {
    for (int l = 0; l < kStepListCount; ++l) {
        int i = c->stepIndex_[l];
        if (i >= 0) {
            assert(static_cast<size_t>(i) < lists_[l].size() && lists_[l][static_cast<size_t>(i)] == c);
            if (static_cast<size_t>(i) < lists_[l].size() && lists_[l][static_cast<size_t>(i)] == c) {
                lists_[l][static_cast<size_t>(i)] = nullptr;
                if (!holes_[l] || static_cast<size_t>(i) < firstHole_[l]) firstHole_[l] = static_cast<size_t>(i);
                holes_[l] = true;
            }
            c->stepIndex_[l] = -1;
        }
    }
}

// Components keep their order. Those before the first hole keep their slots and are not
// touched: the short-lived ones (balls, effects) come and go at the end of a long list.
void Scene::CompactList(int l) {
    auto& v = lists_[l];
    size_t w = std::min(firstHole_[l], v.size());
    for (size_t r = w; r < v.size(); ++r) {
        if (v[r]) {
            v[r]->stepIndex_[l] = static_cast<int>(w);
            v[w++] = v[r];
        }
    }
    v.resize(w);
    holes_[l] = false;
}

void Scene::RunList(int l) {
    ++iterating_[l];
    // Components that join during the pass run from the next pass on.
    size_t n = lists_[l].size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lists_[l][i];
        if (!c) continue;
        switch (l) {
            case kListFixed: c->FixedUpdate(); break;
            case kListUpdate: c->Update(); break;
            case kListLate: c->LateUpdate(); break;
            default: c->OnBeforeRender(); break;
        }
    }
    if (--iterating_[l] == 0 && holes_[l]) CompactList(l);
}

void Scene::EnableComponent(Component* c) {
    c->live_ = true;
    c->OnEnable();
    if (!c->live_) return;  // disabled itself in OnEnable
    if (!c->started_) {
        if (!c->startQueued_) {
            c->startQueued_ = true;
            pendingStart_.emplace_back(c);
        }
    } else {
        AddToLists(c);
    }
}

void Scene::DisableComponent(Component* c) {
    c->live_ = false;
    RemoveFromLists(c);
    c->OnDisable();
}

void Scene::RunFixedStep(float dt) {
    RunList(kListFixed);
    for (SceneSystem* s : systemOrder_) s->PhysicsStep(dt);
    for (SceneSystem* s : systemOrder_) s->DispatchContacts();
}

void Scene::RunStart() {
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->Start();
            if (c->live_) AddToLists(c);
        }
    }
    pendingStart_.clear();
}

void Scene::RunUpdate() { RunList(kListUpdate); }
void Scene::RunLateUpdate() { RunList(kListLate); }
void Scene::RunBeforeRender() { RunList(kListBeforeRender); }

void Scene::SendFocus(bool focused) {
    for (GameObject* r : roots()) r->SendFocus(focused);
}

// --- routines ---------------------------------------------------------------

RoutineRecord* Scene::StartRoutineRecord(Component* owner, std::coroutine_handle<Routine::promise_type> h) {
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = ++nextRoutineId_;
    rec->handle = h;
    rec->owner = owner;
    h.promise().record = rec.get();
    RoutineRecord* p = rec.get();
    routines_.push_back(std::move(rec));
    owner->routines_.push_back(p);
    return p;
}

void Scene::StepRoutine(RoutineRecord* rec) {
    if (rec->done || !rec->handle) return;
    rec->running = true;
    rec->handle.resume();
    rec->running = false;
    if (rec->handle.done() || rec->stopRequested) {
        RoutineRecord* waiter = rec->waiter;
        bool ranToEnd = rec->handle.done() && !rec->stopRequested;
        FinishRoutine(rec);
        // The routine that waited on this one carries on at once, as if the nested call returned.
        if (ranToEnd && waiter && !waiter->done && !waiter->running) StepRoutine(waiter);
    }
}

void Scene::StopRoutineRecord(RoutineRecord* rec) {
    if (rec->done) return;
    if (rec->running) {
        rec->stopRequested = true;  // it ends when it next suspends
        return;
    }
    FinishRoutine(rec);
}

void Scene::FinishRoutine(RoutineRecord* rec) {
    if (rec->done) return;
    rec->done = true;
    routinesDirty_ = true;
    RoutineRecord* inner = nullptr;
    if (rec->handle && !rec->handle.done()) inner = rec->handle.promise().wait.nested;
    if (inner) {
        inner->waiter = nullptr;
        StopRoutineRecord(inner);
    }
    if (RoutineRecord* w = rec->waiter) {
        // Release the routine that waited for this one: it carries on at the next routine pass.
        rec->waiter = nullptr;
        if (!w->done && w->handle) {
            WaitState& ws = w->handle.promise().wait;
            ws.kind = Wait::Kind::Frame;
            ws.resumeFrame = 0;
            ws.suspendFrame = -1;
            ws.nested = nullptr;
            ws.pred = nullptr;
        }
    }
    if (rec->owner) {
        auto& v = rec->owner->routines_;
        v.erase(std::remove(v.begin(), v.end(), rec), v.end());
    }
    if (!rec->running && rec->handle) {
        rec->handle.destroy();
        rec->handle = {};
    }
}

bool Scene::RoutineReady(RoutineRecord* rec) const {
    const WaitState& w = rec->handle.promise().wait;
    int64_t frame = Time::frameCount();
    switch (w.kind) {
        case Wait::Kind::Frame:
        case Wait::Kind::Frames: return frame >= w.resumeFrame && frame > w.suspendFrame;
        case Wait::Kind::Seconds: return frame > w.suspendFrame && Time::timeD() >= w.deadline;
        case Wait::Kind::RealSeconds: return frame > w.suspendFrame && Time::realtimeSinceStartupD() >= w.deadline;
        case Wait::Kind::Until: return !w.nested && frame > w.suspendFrame && w.pred && w.pred();
        case Wait::Kind::While: return frame > w.suspendFrame && !(w.pred && w.pred());
        case Wait::Kind::EndOfFrame: return false;
    }
    return false;
}

void Scene::RunRoutines() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord* rec = routines_[i].get();
        if (rec->done || !rec->handle) continue;
        if (RoutineReady(rec)) StepRoutine(rec);
    }
    CompactRoutines();
}

void Scene::RunEndOfFrame() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord* rec = routines_[i].get();
        if (rec->done || !rec->handle) continue;
        if (rec->handle.promise().wait.kind == Wait::Kind::EndOfFrame) StepRoutine(rec);
    }
    CompactRoutines();
}

void Scene::CompactRoutines() {
    if (!routinesDirty_) return;
    routinesDirty_ = false;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<RoutineRecord>& r) { return r->done && !r->running; }),
                    routines_.end());
}

// --- destruction ------------------------------------------------------------

void Scene::QueueDestroy(GameObject* obj) {
    if (obj->destroying_) return;
    obj->destroying_ = true;
    destroyQueue_.emplace_back(obj);
}

void Scene::QueueDestroy(GameObject* obj, double at) {
    delayed_.push_back({at, ++delayedSeq_, Ref<GameObject>(obj)});
    std::push_heap(delayed_.begin(), delayed_.end(), LaterDestroy);
}

void Scene::QueueDestroy(Component* c) { componentDestroyQueue_.emplace_back(c); }

void Scene::RunDestroys() {
    if (!delayed_.empty() && delayed_.front().at <= Time::timeD()) {
        const double now = Time::timeD();
        std::vector<Delayed> due;
        while (!delayed_.empty() && delayed_.front().at <= now) {
            std::pop_heap(delayed_.begin(), delayed_.end(), LaterDestroy);
            due.push_back(std::move(delayed_.back()));
            delayed_.pop_back();
        }
        // In the order they were asked for, as before the heap.
        std::sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) { return a.seq < b.seq; });
        for (auto& d : due)
            if (GameObject* o = d.obj.get()) QueueDestroy(o);
    }
    // Destroys requested by OnDisable or OnDestroy run in the same pass; the bound stops loops.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        std::vector<Ref<Component>> comps;
        comps.swap(componentDestroyQueue_);
        for (auto& c : comps)
            if (Component* p = c.get()) DestroyComponentNow(p);
        std::vector<Ref<GameObject>> q;
        q.swap(destroyQueue_);
        for (auto& r : q)
            if (GameObject* o = r.get()) DestroyNow(o);
    }
}

// One teardown path for objects and components:
//   1. the subtree is marked destroying and inactive before any callback, so a callback
//      can neither wake a child it makes under it nor start a routine on it;
//   2. OnDisable then OnDestroy on each component, children first;
//   3. each component's routines stop after both, so one started by either dies with it;
//   4. the objects are freed once the outermost teardown has finished its callbacks.
struct Scene::TeardownScope {
    Scene& s;
    explicit TeardownScope(Scene& scene) : s(scene) { ++s.teardownDepth_; }
    ~TeardownScope() {
        if (--s.teardownDepth_ > 0) return;
        // Releasing runs no callbacks, so nothing joins the list while it is walked.
        std::vector<Ref<GameObject>> release;
        release.swap(s.pendingRelease_);
        for (auto& r : release)
            if (GameObject* o = r.get()) s.ReleaseSubtree(o);
    }
};

void Scene::DestroyComponentNow(Component* c) {
    if (c->dying_) return;
    c->dying_ = true;
    Ref<Component> self(c);
    GameObject& go = c->gameObject();
    {
        TeardownScope scope(*this);
        if (c->live_) DisableComponent(c);
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
        c->destroyed_ = true;
        c->StopAllRoutines();
        // Its object may have been destroyed by the callbacks: then it goes with the object.
        if (go.destroyingNow_) return;
        auto& v = go.components_;
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].get() == c) {
                std::unique_ptr<Component> dead = std::move(v[i]);
                v.erase(v.begin() + static_cast<long>(i));
                break;
            }
        }
    }
}

void Scene::MarkDying(GameObject* obj) {
    obj->destroying_ = true;
    obj->destroyingNow_ = true;
    obj->activeInHierarchy_ = false;
    for (Transform* k : obj->transform_.children())
        if (!k->gameObject().destroyingNow_) MarkDying(&k->gameObject());
}

void Scene::RunTeardownCallbacks(GameObject* obj) {
    std::vector<Ref<GameObject>> kids;
    for (Transform* k : obj->transform_.children()) kids.emplace_back(&k->gameObject());
    for (auto& k : kids)
        if (GameObject* o = k.get()) RunTeardownCallbacks(o);
    // Components added by a callback never woke and need none; index loop as the list may grow.
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->live_) DisableComponent(c);
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
        c->destroyed_ = true;
        c->dying_ = true;
        c->StopAllRoutines();
    }
}

void Scene::ReleaseSubtree(GameObject* obj) {
    std::vector<Transform*> kids = obj->transform_.children();
    for (Transform* k : kids) ReleaseSubtree(&k->gameObject());
    obj->transform_.DetachFromParent();
    assert(obj->destroyingNow_);
    for (auto& cp : obj->components_) {
        Component* c = cp.get();
        (void)c;
        assert(!c->live_ && c->routines_.empty());
        assert(c->stepIndex_[0] < 0 && c->stepIndex_[1] < 0 && c->stepIndex_[2] < 0 && c->stepIndex_[3] < 0);
    }
    std::unique_ptr<GameObject> dead = RemoveObjectSlot(obj);
    // `dead` goes here: its components and life token die, every Ref to it turns false.
}

void Scene::DestroyNow(GameObject* obj) {
    if (obj->destroyingNow_) return;
    TeardownScope scope(*this);
    MarkDying(obj);
    RunTeardownCallbacks(obj);
    pendingRelease_.emplace_back(obj);
}

void Scene::DestroyAll() {
    tearingDown_ = true;
    activated_ = false;   // objects made by the callbacks from here on stay asleep
    // Keep creation order stable for the callbacks: destroy roots first to last.
    std::vector<Ref<GameObject>> rs;
    for (GameObject* r : roots()) rs.emplace_back(r);
    for (auto& r : rs)
        if (GameObject* o = r.get()) DestroyNow(o);
    // Objects made by OnDestroy handlers go as well (asleep, so they make no more).
    while (!objects_.empty()) {
        size_t before = objects_.size();
        GameObject* o = objects_.back().get();
        while (o->transform().parent()) o = &o->transform().parent()->gameObject();
        DestroyNow(o);
        assert(objects_.size() < before);
        if (objects_.size() >= before) break;   // freed with the scene instead
    }
    pendingStart_.clear();
    destroyQueue_.clear();
    delayed_.clear();
    componentDestroyQueue_.clear();
    for (auto& r : routines_) {
        if (r->handle) r->handle.destroy();
        r->handle = {};
        r->done = true;
    }
    routines_.clear();
    tearingDown_ = false;
}

}  // namespace gw
