#pragma once
// Underwater: on the camera: below the water level it shows the underwater look (a tint over
// the view) and turns the horizon's underside to its second material; back above, the reverse.
// It switches only on crossing the level.
#include <memory>

#include "engine/scene/Component.h"

namespace gw {

class Material;
class MeshRenderer;

class Underwater : public Component {
public:
    float waterLevel = -27.0f;
    Ref<GameObject> underwater;                  // shown below the level; may be null
    Ref<MeshRenderer> horizenDown;               // may be null
    std::shared_ptr<Material> horizenDownMat1;   // above
    std::shared_ptr<Material> horizenDownMat2;   // below
    bool isUnder() const { return under_; }

    void Awake() override;
    void LateUpdate() override;

private:
    void Apply();
    bool under_ = false;
};

}  // namespace gw
