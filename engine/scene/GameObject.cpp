/*
 * Ties objects, their components and their children to a scene: creates and finds objects,
 * attaches components, and passes activity and focus down the hierarchy. An object is active when
 * its own switch is on, its parent (or, for a root, the scene) is active and it is not being torn
 * down. SetActive and reparenting both feed that into PropagateActive, which wakes or stops the
 * components before going on to the children. Callbacks may change the hierarchy meanwhile, so the
 * state is checked again after they run. Destruction is handed to the object's scene.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace gw {

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), scene_(scene), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* s = parent ? parent->gameObject().scene() : &SceneManager::TargetScene();
    return s->NewObject(std::move(name), parent, true);
}

GameObject* GameObject::CreateInactive(std::string name, Transform* parent) {
    Scene* s = parent ? parent->gameObject().scene() : &SceneManager::TargetScene();
    return s->NewObject(std::move(name), parent, false);
}

GameObject* GameObject::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    // For "Ship/Mast/Flag" first is "Ship" and rest is "Mast/Flag"; without a slash rest is empty.
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* r : SceneManager::GetActiveScene().roots()) {
        if (r->name != first || !r->activeInHierarchy()) continue;
        Transform* t = r->transform().Find(rest);
        // A miss or an inactive match does not end the search: a later root of the same name may
        // still hold the path.
        if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : transform_.children()) c->gameObject().SetLayerRecursively(layer);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, uint32_t mask,
                                 const std::function<void(Component&)>& init) {
    Component* p = c.get();
    p->gameObject_ = this;
    p->stepMask_ = mask;
    components_.push_back(std::move(c));
    // Runs before Awake and OnEnable, so both see the values it sets.
    if (init) init(*p);
    if (activeInHierarchy_) {
        if (!p->awoken_) {
            p->awoken_ = true;
            p->Awake();
        }
        // Awake may have disabled the component or deactivated the object, so the state is read
        // afresh.
        if (p->enabled_ && !p->live_ && activeInHierarchy_) scene_->EnableComponent(p);
    }
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    Transform* p = transform_.parent();
    PropagateActive(p ? p->gameObject().activeInHierarchy_ : scene_->isActivated());
}

void GameObject::PropagateActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && !destroyingNow_;
    if (now == activeInHierarchy_) return;
    // Set before the callbacks, so a nested SetActive compares against the new state.
    activeInHierarchy_ = now;
    if (now) ActivateComponents();
    else DeactivateComponents();
    if (activeInHierarchy_ != now) return;  // a callback flipped us back; it propagated itself
    // A copy, since callbacks in a child may reparent its siblings; the parent check then skips
    // those that have moved away.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* c : kids) {
        if (c->parent() == &transform_) c->gameObject().PropagateActive(activeInHierarchy_);
    }
}

void GameObject::ActivateComponents() {
    // Indexed with the size read each time, because a callback may add components and reallocate
    // the list.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!activeInHierarchy_) return;
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (activeInHierarchy_ && c->enabled_ && !c->live_) scene_->EnableComponent(c);
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->live_) scene_->DisableComponent(c);
        c->StopAllRoutines();   // after OnDisable, so none it started outlives the deactivation
    }
}

void GameObject::OnParentChanged(Scene* oldScene) {
    Transform* p = transform_.parent();
    // An object made a root stays in its old scene; only a parent in another scene moves it.
    Scene* ns = p ? p->gameObject().scene() : oldScene;
    if (ns != oldScene && ns) ns->TakeObject(this, *oldScene);
}

void GameObject::UpdateActiveAfterReparent(bool /*wasActive*/) {
    Transform* p = transform_.parent();
    PropagateActive(p ? p->gameObject().activeInHierarchy_ : scene_->isActivated());
}

void GameObject::SendFocus(bool focused) {
    if (!activeInHierarchy_) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->live_) c->OnApplicationFocus(focused);
    }
    std::vector<Transform*> kids = transform_.children();
    for (Transform* c : kids) c->gameObject().SendFocus(focused);
}

void Destroy(GameObject* obj) {
    if (obj && obj->scene()) obj->scene()->QueueDestroy(obj);
}

void Destroy(GameObject* obj, float seconds) {
    if (!obj || !obj->scene()) return;
    if (seconds <= 0.0f) obj->scene()->QueueDestroy(obj);
    else obj->scene()->QueueDestroy(obj, Time::timeD() + seconds);
}

void Destroy(Component* c) {
    if (c) c->gameObject().scene()->QueueDestroy(c);
}

void DestroyImmediate(GameObject* obj) {
    if (obj && obj->scene()) obj->scene()->DestroyNow(obj);
}

}  // namespace gw
