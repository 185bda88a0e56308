#pragma once
// ShipFireZoneRenderer: the fire zone of a cannon group drawn flat on the water. It shows
// only while an enemy is inside the zone.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class MeshRenderer;

class ShipFireZoneRenderer : public Component {
public:
    static constexpr const char* kTemplateName = "FireZone";

    Color colourNormal{1.0f, 1.0f, 1.0f, 0.18f};
    Color colourHL{1.0f, 0.35f, 0.2f, 0.35f};
    Ref<MeshRenderer> mr;

    // A drawing at a world position: from the hub's fireZoneTemplate, else the "FireZone"
    // template when registered, otherwise a plain one. May be null only if the template's root lacks this component.
    static ShipFireZoneRenderer* Create(const Vector3& position);

    void Init(float yaw, float fireDist, float nearDist, float farWidening);   // build the fan mesh
    void SetHighlighted(bool h);                                             // colour, visible only while h
    bool highlighted() const { return highlighted_; }

    void Awake() override;

private:
    bool highlighted_ = false;
};

}  // namespace gw
