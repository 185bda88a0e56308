#include "engine/scene/Scene.h"

#include <algorithm>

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
    } else {
        p->activeInHierarchy_ = active && activated_;
    }
    return p;
}

void Scene::TakeObject(GameObject* obj, Scene& from) {
    // Move ownership of obj and its subtree from another scene (a re-parent across scenes).
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        int idx = o->sceneIndex_;
        std::unique_ptr<GameObject> owned = std::move(from.objects_[static_cast<size_t>(idx)]);
        from.objects_[static_cast<size_t>(idx)] = std::move(from.objects_.back());
        from.objects_[static_cast<size_t>(idx)]->sceneIndex_ = idx;
        from.objects_.pop_back();
        o->scene_ = this;
        o->sceneIndex_ = static_cast<int>(objects_.size());
        objects_.push_back(std::move(owned));
        for (Transform* c : o->transform_.children()) stack.push_back(&c->gameObject());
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
            lists_[l][static_cast<size_t>(i)] = nullptr;
            holes_[l] = true;
            c->stepIndex_[l] = -1;
        }
    }
}

void Scene::CompactList(int l) {
    auto& v = lists_[l];
    size_t w = 0;
    for (size_t r = 0; r < v.size(); ++r) {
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

void Scene::QueueDestroy(GameObject* obj, double at) { delayed_.push_back({at, Ref<GameObject>(obj)}); }

void Scene::QueueDestroy(Component* c) { componentDestroyQueue_.emplace_back(c); }

void Scene::RunDestroys() {
    if (!delayed_.empty()) {
        double now = Time::timeD();
        std::vector<Delayed> due;
        for (auto it = delayed_.begin(); it != delayed_.end();) {
            if (!it->obj) it = delayed_.erase(it);
            else if (it->at <= now) {
                due.push_back(*it);
                it = delayed_.erase(it);
            } else ++it;
        }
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

void Scene::DestroyComponentNow(Component* c) {
    GameObject& go = c->gameObject();
    c->StopAllRoutines();
    if (c->live_) DisableComponent(c);
    if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
    }
    c->destroyed_ = true;
    auto& v = go.components_;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].get() == c) {
            std::unique_ptr<Component> dead = std::move(v[i]);
            v.erase(v.begin() + static_cast<long>(i));
            break;
        }
    }
}

void Scene::DestroySubtree(GameObject* obj) {
    obj->destroyingNow_ = true;
    obj->destroying_ = true;
    std::vector<Transform*> kids = obj->transform_.children();
    for (Transform* k : kids) DestroySubtree(&k->gameObject());
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        c->StopAllRoutines();
        if (c->live_) DisableComponent(c);
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
        c->destroyed_ = true;
    }
    obj->activeInHierarchy_ = false;
}

void Scene::ReleaseSubtree(GameObject* obj) {
    std::vector<Transform*> kids = obj->transform_.children();
    for (Transform* k : kids) ReleaseSubtree(&k->gameObject());
    obj->transform_.DetachFromParent();
    int idx = obj->sceneIndex_;
    if (idx < 0 || static_cast<size_t>(idx) >= objects_.size() || objects_[static_cast<size_t>(idx)].get() != obj) return;
    std::unique_ptr<GameObject> dead = std::move(objects_[static_cast<size_t>(idx)]);
    if (static_cast<size_t>(idx) != objects_.size() - 1) {
        objects_[static_cast<size_t>(idx)] = std::move(objects_.back());
        objects_[static_cast<size_t>(idx)]->sceneIndex_ = idx;
    }
    objects_.pop_back();
    // `dead` goes here: its components and life token die, every Ref to it turns false.
}

void Scene::DestroyNow(GameObject* obj) {
    if (obj->destroyingNow_) return;
    DestroySubtree(obj);
    ReleaseSubtree(obj);
}

void Scene::DestroyAll() {
    // Keep creation order stable for the callbacks: destroy roots first to last.
    std::vector<Ref<GameObject>> rs;
    for (GameObject* r : roots()) rs.emplace_back(r);
    for (auto& r : rs)
        if (GameObject* o = r.get()) DestroyNow(o);
    // Objects made by OnDestroy handlers go as well.
    while (!objects_.empty()) {
        GameObject* o = objects_.back().get();
        while (o->transform().parent()) o = &o->transform().parent()->gameObject();
        DestroyNow(o);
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
}

}  // namespace gw
