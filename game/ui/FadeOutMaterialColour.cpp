/*
 * Waits, then lowers an alpha value frame by frame and writes it to the renderer's own material;
 * without a MeshRenderer the routine runs but writes nothing.
 */
#include "game/ui/FadeOutMaterialColour.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace gw {

void FadeOutMaterialColour::Start() {
    if (auto* r = GetComponent<MeshRenderer>()) {
        Material& m = r->OwnMaterial();
        m.transparent = true;
        material_ = &m;
    }
    StartRoutine(Run());
}

void FadeOutMaterialColour::Apply() {
    if (!material_) return;
    if (colorProperty == "_Color") material_->color = Color(1.0f, 1.0f, 1.0f, alpha_);
    else material_->SetFloat(colorProperty, alpha_);
}

Routine FadeOutMaterialColour::Run() {
    co_await Wait::Seconds(startDelay);
    alpha_ = 1.0f;
    Apply();
    while (true) {
        co_await Wait::Frame();
        // With a timeout of 3, a frame of 0.03 seconds takes 0.01 off the alpha.
        float next = alpha_ - Time::deltaTime() / timeout;
        if (next < 0.0f) break;
        alpha_ = next;
        Apply();
    }
}

}  // namespace gw
