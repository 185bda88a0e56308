/*
 * Compares the object's height with the water level in LateUpdate and calls Apply when the side
 * changes.
 */
#include "game/environment/Underwater.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace gw {

void Underwater::Awake() {
    under_ = false;
    // Applied without a crossing, so the scene matches under_ from the start; LateUpdate acts on
    // changes alone.
    Apply();
}

void Underwater::Apply() {
    if (GameObject* u = underwater.get()) u->SetActive(under_);
    if (MeshRenderer* r = horizenDown.get()) {
        const auto& m = under_ ? horizenDownMat2 : horizenDownMat1;
        if (m) r->material = m;
    }
}

void Underwater::LateUpdate() {
    bool below = transform().position().y < waterLevel;
    if (below == under_) return;
    under_ = below;
    Apply();
}

}  // namespace gw
