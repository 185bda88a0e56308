#pragma once
// MeshRenderer: draws a Mesh with a Material at its object's transform, for every camera
// whose culling mask holds the object's layer. Static renderers (isStatic set before
// they are enabled) are merged by material into one buffer and must not move after.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace gw {

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;            // may be null (draws nothing)
    std::shared_ptr<Material> material;    // shared; may be null (drawn white)
    bool visible = true;                   // hide without disabling the component
    bool isStatic = false;                 // batched with other static meshes of its material

    Material& OwnMaterial();               // an own copy of the material, made on first use
    void MarkStaticChanged();              // a static renderer's mesh, material or visible changed: rebuild its batch

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<MeshRenderer*>& All();   // every enabled renderer of the run

private:
    template <typename T>
    friend struct LiveList;
    bool ownsMaterial_ = false;
    int registrySlot_ = -1;                // place in RenderRegistry's renderers
};

}  // namespace gw
