#pragma once
// Templates: named builders of object hierarchies (what an editor would save as a prefab).
// A template builds an inactive hierarchy and sets every field; Instantiate places it and
// then activates it, so Awake and OnEnable see the final values.
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace gw {

class Template {
public:
    using Builder = std::function<void(GameObject& root)>;
    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(build_); }
    void Build(GameObject& root) const {                    // fill an inactive root
        if (build_) build_(root);
    }

private:
    std::string name_;
    Builder build_;
};

// Makes an instance of t at a world position and rotation under parent (may be null).
// The root stays inactive if the builder said so with keepInactive.
GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);  // at the parent's origin

// A builder may set this on the root to leave the instance inactive after Instantiate.
struct TemplateFlags {
    static void KeepInactive(GameObject& root);
};

// A template whose root must carry a component of type T (a projectile, a ship).
template <typename T>
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(const Template* t) : t_(t) {}
    const Template* get() const { return t_; }
    explicit operator bool() const { return t_ && t_->valid(); }
    T* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const {
        if (!t_) return nullptr;
        GameObject* go = gw::Instantiate(*t_, position, rotation, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }

private:
    const Template* t_ = nullptr;
};

// The run's catalogue of templates by name.
namespace Templates {
const Template& Register(const std::string& name, Template::Builder build);  // add or replace
const Template* Find(const std::string& name);                               // may be null
}  // namespace Templates

}  // namespace gw
