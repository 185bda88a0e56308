/*
 * Lists enabled lights in the run's registry, in order of enabling; when the first is disabled,
 * the next becomes main.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Transform.h"

namespace gw {

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::main() {
    auto& l = RenderRegistry::Get().lights.items;
    return l.empty() ? nullptr : l.front();
}

void Light::OnEnable() { RenderRegistry::Get().lights.Add(this); }
void Light::OnDisable() { RenderRegistry::Get().lights.Remove(this); }

}  // namespace gw
