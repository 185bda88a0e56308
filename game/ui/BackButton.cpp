#include "game/ui/BackButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/BackButtonProcessor.h"

namespace gw {

void BackButton::OnEnable() { BackButtonProcessor::RegisterButton(this); }

void BackButton::OnDisable() { BackButtonProcessor::UnregisterButton(this); }

void BackButton::CastEvent() {
    Ref<BackButton> self(this);
    // A button that cannot be used now (greyed out) is not pressed by the back key either.
    if (Button* b = GetComponent<Button>(); b && b->IsInteractable()) b->onClick.Raise();
    if (!self) return;
    onBack.Raise();
    if (self && castEventOnce) BackButtonProcessor::UnregisterButton(this);
}

}  // namespace gw
