/*
 * Enters enabled renderers in the run's registry and bumps staticVersion when a static one comes,
 * goes or takes its own material, so that batches built earlier can be told stale.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace gw {

Material& MeshRenderer::OwnMaterial() {
    if (!ownsMaterial_) {
        // Cloning first keeps edits from reaching other renderers that share this material.
        material = material ? material->Clone() : std::make_shared<Material>();
        ownsMaterial_ = true;
        MarkStaticChanged();
    }
    return *material;
}

void MeshRenderer::MarkStaticChanged() {
    if (isStatic) ++RenderRegistry::Get().staticVersion;
}

void MeshRenderer::OnEnable() {
    auto& r = RenderRegistry::Get();
    r.renderers.Add(this, registrySlot_);
    if (isStatic) ++r.staticVersion;
}

void MeshRenderer::OnDisable() {
    auto& r = RenderRegistry::Get();
    r.renderers.Remove(this, registrySlot_);
    if (isStatic) ++r.staticVersion;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() { return RenderRegistry::Get().renderers.items; }

}  // namespace gw
