/*
 * Turns a template into a live object: create an inactive root, run the builder on it, place it,
 * then activate it unless the builder called KeepInactive. That request travels through a shared
 * list of life tokens, which Instantiate searches once the build is over. The catalogue at the end
 * maps names to templates.
 */
#include "engine/scene/Template.h"

#include <map>
#include <memory>

#include "engine/core/RunContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace gw {
namespace {
struct TemplateState {
    std::map<std::string, std::unique_ptr<Template>> byName;
};
// Roots whose builder asked to stay inactive, by life token.
struct KeepInactiveSet {
    std::vector<LifeToken*> tokens;
};
}  // namespace

void TemplateFlags::KeepInactive(GameObject& root) { RunState<KeepInactiveSet>().tokens.push_back(root.lifeToken()); }

GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    GameObject* root = GameObject::CreateInactive(t.name(), parent);
    t.Build(*root);
    // Placed after the build, so these values replace a root position or rotation set by the
    // builder; its scale is kept.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    auto& keep = RunState<KeepInactiveSet>().tokens;
    bool stay = false;
    // Matched by token, since the list can also hold roots of other builds in progress when
    // builders nest.
    for (size_t i = 0; i < keep.size(); ++i) {
        if (keep[i] == root->lifeToken()) {
            stay = true;
            keep.erase(keep.begin() + static_cast<long>(i));
            break;
        }
    }
    if (!stay) root->SetActive(true);
    return root;
}

GameObject* Instantiate(const Template& t, Transform* parent) {
    // The parent's own world pose puts the instance at local zero with no turn; without a parent
    // it is the world origin.
    Vector3 p = parent ? parent->position() : Vector3(0.0f);
    Quaternion r = parent ? parent->rotation() : Quaternion(1, 0, 0, 0);
    return Instantiate(t, p, r, parent);
}

namespace Templates {
const Template& Register(const std::string& name, Template::Builder build) {
    auto& m = RunState<TemplateState>().byName;
    auto& slot = m[name];
    if (slot) *slot = Template(name, std::move(build));  // keep the address: TemplateRefs point at it
    else slot = std::make_unique<Template>(name, std::move(build));
    return *slot;
}
const Template* Find(const std::string& name) {
    auto& m = RunState<TemplateState>().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second.get();
}
}  // namespace Templates
}  // namespace gw
