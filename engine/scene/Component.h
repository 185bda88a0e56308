#pragma once
// Component: a piece of behaviour on a GameObject, called by the engine at each step.
//
// Frame order: input; fixed steps (FixedUpdate, physics, trigger and collision callbacks);
// Start of newly enabled components; Update; routines; LateUpdate; OnBeforeRender and
// rendering; end-of-frame routines; pending destroys.
//
// The engine calls a step only on components whose class overrides it (found when the
// component is added), so a component without Update costs nothing per frame.
// Steps must be public overrides.
#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace gw {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

enum StepFlag : uint32_t {
    kStepFixedUpdate = 1u << 0,
    kStepUpdate = 1u << 1,
    kStepLateUpdate = 1u << 2,
    kStepBeforeRender = 1u << 3,
};
enum StepList : int { kListFixed = 0, kListUpdate = 1, kListLate = 2, kListBeforeRender = 3, kStepListCount = 4 };

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }                    // the component's own switch
    void SetEnabled(bool on);                                    // runs OnEnable/OnDisable as needed
    bool isActiveAndEnabled() const { return live_; }            // enabled on an active object
    bool started() const { return started_; }

    // What a canvas needs to know of a component as it walks its tree every frame, without
    // a chain of dynamic casts per component (set by the interface classes themselves).
    enum class UiRole : uint8_t { None, RectTransform, Graphic, CanvasGroup, RectMask2D, LayoutGroup, Canvas };
    UiRole uiRole() const { return uiRole_; }

    // --- steps, overridden by subclasses ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnBeforeRender() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // --- routines ---
    RoutineHandle StartRoutine(Routine r);                       // run r now up to its first wait
    void StopRoutine(RoutineHandle h);                           // stop one routine of this component
    void StopAllRoutines();                                      // stop every routine of this component
    bool IsRoutineRunning(RoutineHandle h) const;

    // --- lookups on the owner ---
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    explicit Component(UiRole role) : uiRole_(role) {}

private:
    friend class GameObject;
    friend class Scene;
    friend struct Routine::promise_type;
    friend class Routine;

    GameObject* gameObject_ = nullptr;
    uint32_t stepMask_ = 0;
    int stepIndex_[kStepListCount] = {-1, -1, -1, -1};
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;        // OnEnable ran and OnDisable did not since
    bool started_ = false;
    bool destroyed_ = false;   // OnDestroy ran
    bool dying_ = false;       // its destroy has begun: no routine starts any more
    bool startQueued_ = false;
    UiRole uiRole_ = UiRole::None;
    std::vector<RoutineRecord*> routines_;
};

}  // namespace gw

// The lookup templates are defined at the end of GameObject.h.
