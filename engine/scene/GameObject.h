#pragma once
// GameObject: a named node of the scene with a Transform, a layer and components.
// The scene owns it; it is made by GameObject::Create or by instantiating a Template,
// and removed by Destroy (end of frame), Destroy with a delay, or DestroyImmediate.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace gw {

class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    // Makes an object in the scene being built or played, under parent (may be null).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Makes an object that stays inactive until SetActive(true); used by templates.
    static GameObject* CreateInactive(std::string name, Transform* parent = nullptr);
    // Finds an active object by path from a root ("HUD/FireRight"); may be null.
    static GameObject* Find(std::string_view path);

    std::string name;
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    int layer() const { return layer_; }
    void SetLayer(int layer);                                 // 0..31
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);                                  // runs Awake/OnEnable or OnDisable down the tree
    bool isDestroying() const { return destroying_; }         // Destroy was called; still alive this frame
    bool isDestroyingNow() const { return destroyingNow_; }   // its teardown is running: no more wakes or moves

    template <typename T>
    T* AddComponent();                                        // add; Awake and OnEnable run now if active
    template <typename T, typename F>
    T* AddComponent(F&& init);                                // add, run init(T&) before Awake
    template <typename T>
    T* GetComponent() const;                                  // first component of type T, may be null
    template <typename T>
    std::vector<T*> GetComponents() const;                    // every component of type T
    template <typename T>
    T* GetComponentInParent() const;                          // on self or the nearest ancestor, may be null
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;  // on self or below, depth first
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void SendFocus(bool focused);                             // OnApplicationFocus to live components below

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    GameObject(std::string name, Scene* scene);

    void AttachComponent(std::unique_ptr<Component> c, uint32_t mask, const std::function<void(Component&)>& init);
    void OnParentChanged(Scene* oldScene);
    void UpdateActiveAfterReparent(bool wasActive);
    void PropagateActive(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool first) const;

    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;      // Destroy was called
    bool destroyingNow_ = false;   // the destroy is running
    int sceneIndex_ = -1;
};

template <typename T>
constexpr uint32_t StepMaskOf() {
    uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kStepFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kStepUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kStepLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnBeforeRender), void (Component::*)()>) m |= kStepBeforeRender;
    return m;
}

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto c = std::make_unique<T>();
    T* p = c.get();
    AttachComponent(std::move(c), StepMaskOf<T>(), {});
    return p;
}

template <typename T, typename F>
T* GameObject::AddComponent(F&& init) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto c = std::make_unique<T>();
    T* p = c.get();
    AttachComponent(std::move(c), StepMaskOf<T>(), [&init](Component& x) { init(static_cast<T&>(x)); });
    return p;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool first) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (first) return;
        }
    }
    for (Transform* ch : transform_.children()) {
        ch->gameObject().CollectInChildren<T>(out, includeInactive, first);
        if (first && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive, false);
    return out;
}

// --- Component lookups, defined here where GameObject is complete ---
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

// --- object lifetime ---
void Destroy(GameObject* obj);                     // at the end of this frame
void Destroy(GameObject* obj, float seconds);      // after seconds of game time
void Destroy(Component* c);                        // remove one component at the end of the frame
void DestroyImmediate(GameObject* obj);            // now: OnDisable then OnDestroy, children first

}  // namespace gw
