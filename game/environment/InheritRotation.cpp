#include "game/environment/InheritRotation.h"

#include "engine/scene/GameObject.h"

namespace gw {

// Read at every enable: angles left blended by a disable without restoring become the new base.
void InheritRotation::OnEnable() { baseRotation = transform().eulerAngles(); }

void InheritRotation::OnDisable() {
    if (isRestoringBaseRotation) transform().SetEulerAngles(baseRotation);
}

void InheritRotation::LateUpdate() {
    GameObject* s = source.get();
    if (!s) return;
    Vector3 src = s->transform().eulerAngles();
    Vector3 out;
    // For example, base 350, source 10 and share 0.5 give 180, not 0.
    for (int k = 0; k < 3; ++k) out[k] = Mathf::Lerp(baseRotation[k], src[k], Mathf::Clamp01(delta[k]));   // no wrapping
    transform().SetEulerAngles(out);
}

}  // namespace gw
