/*
 * Turns pointer events into a click event and a tint, both governed by the button's own flag and
 * the canvas groups above it.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace gw {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* g = t->gameObject().GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
            if (!g->interactable) return false;
            // Checked after the group's own flag, so a group that ignores its parents can still
            // block the button itself.
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

void Button::ApplyTint() {
    if (!targetGraphic) return;
    targetGraphic->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

// Reapplied here because a group further up can change without any call to the button.
void Button::LateUpdate() { ApplyTint(); }

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerDown(PointerEventData& /*e*/) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData& /*e*/) {
    // No interactable check, so a press is released even if the button was blocked meanwhile.
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData& /*e*/) { Click(); }

}  // namespace gw
