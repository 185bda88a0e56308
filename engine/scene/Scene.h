#pragma once
// Scene: owns every object of one loaded scene and runs their steps in frame order.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"

namespace gw {

// A per-scene service that joins the fixed step, such as the physics world.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void PhysicsStep(float /*dt*/) {}        // after FixedUpdate, in each fixed step
    virtual void DispatchContacts() {}               // trigger and collision callbacks after the step
};

class Scene {
public:
    struct Delayed {                                           // a Destroy(obj, seconds) waiting
        double at;                                             // game time it is due
        uint64_t seq;                                          // order of the request
        Ref<GameObject> obj;
    };

    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isActivated() const { return activated_; }            // objects awake and run
    std::vector<GameObject*> roots() const;                    // top-level objects in creation order
    size_t objectCount() const { return objects_.size(); }
    size_t liveComponentCount(int list) const;                 // components in a step list
    size_t routineCount() const;                               // routines not yet finished

    template <typename T>
    T& System() {                                              // the scene's T, made on first use
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto p = std::make_unique<T>();
        T& ref = *p;
        systemOrder_.push_back(p.get());
        systems_.emplace(std::type_index(typeid(T)), std::move(p));
        return ref;
    }
    template <typename T>
    T* FindSystem() const {                                    // the scene's T if made, may be null
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- frame steps, called by the engine in order ---
    void RunFixedStep(float dt);
    void RunStart();
    void RunUpdate();
    void RunRoutines();
    void RunLateUpdate();
    void RunBeforeRender();
    void RunEndOfFrame();
    void RunDestroys();
    void SendFocus(bool focused);

    void Activate();                                           // wake every object of a built scene
    void DestroyAll();                                         // destroy every object now

    // --- used by GameObject, Component and routines ---
    GameObject* NewObject(std::string name, Transform* parent, bool active);
    void QueueDestroy(GameObject* obj);
    void QueueDestroy(GameObject* obj, double atGameTime);
    void QueueDestroy(Component* c);
    void DestroyNow(GameObject* obj);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    RoutineRecord* StartRoutineRecord(Component* owner, std::coroutine_handle<Routine::promise_type> h);
    void StepRoutine(RoutineRecord* rec);
    void StopRoutineRecord(RoutineRecord* rec);
    // Moves obj and its subtree from another scene, whole: ownership, pending starts and
    // pending destroys. Only a subtree that is asleep can move (nothing of it is in a step
    // list, a routine or a scene system); CanTakeObject says why not otherwise.
    bool CanTakeObject(const GameObject& obj, const Scene& from, std::string* why) const;
    void TakeObject(GameObject* obj, Scene& from);
    bool isTearingDown() const { return tearingDown_; }      // DestroyAll is running

private:
    void AddToLists(Component* c);
    void RemoveFromLists(Component* c);
    void RunList(int list);
    void CompactList(int list);
    void FinishRoutine(RoutineRecord* rec);
    void CompactRoutines();
    void DestroyComponentNow(Component* c);
    void MarkDying(GameObject* obj);
    void RunTeardownCallbacks(GameObject* obj);
    void ReleaseSubtree(GameObject* obj);
    std::unique_ptr<GameObject> RemoveObjectSlot(GameObject* obj);   // null if the index is wrong
    struct TeardownScope;
    bool RoutineReady(RoutineRecord* rec) const;

    std::string name_;
    bool activated_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> lists_[kStepListCount];
    int iterating_[kStepListCount] = {};
    bool holes_[kStepListCount] = {};
    size_t firstHole_[kStepListCount] = {};   // lowest slot emptied since the last compaction
    std::vector<Ref<Component>> pendingStart_;
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    bool routinesDirty_ = false;
    uint64_t nextRoutineId_ = 0;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Delayed> delayed_;   // a heap, the earliest first
    uint64_t delayedSeq_ = 0;
    std::vector<Ref<Component>> componentDestroyQueue_;
    // Teardown: callbacks may destroy more objects, even an ancestor of the one whose
    // callbacks run; nothing is freed until the outermost teardown has finished its callbacks.
    int teardownDepth_ = 0;
    std::vector<Ref<GameObject>> pendingRelease_;
    bool tearingDown_ = false;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    friend class GameObject;
};

}  // namespace gw
