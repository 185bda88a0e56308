#pragma once
// InheritRotation: takes a share of another object's rotation angles, axis by axis (a
// figurehead that follows the hull's roll only, a lamp that keeps level): each angle becomes
// lerp(its own base angle, the source's angle, delta). Put back when disabled if asked.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class InheritRotation : public Component {
public:
    Ref<GameObject> source;                 // may be null: nothing happens
    Vector3 delta{1.0f, 1.0f, 1.0f};        // share of the source's angle per axis, held to 0..1
    bool isRestoringBaseRotation = false;
    Vector3 baseRotation{0.0f};             // its own angles when enabled (degrees)

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace gw
