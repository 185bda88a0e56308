/*
 * Answers pointer clicks with a sound, and can raise a button's click from code at the end of the
 * frame.
 */
#include "game/ui/ButtonClickSound.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/environment/SoundsManager.h"

namespace gw {

void ButtonClickSound::OnPointerClick(PointerEventData& /*e*/) {
    if (!ignoreClick) {
        if (SoundsManager* m = SoundsManager::manager()) {
            if (customClickSound) m->PlayOnce(customClickSound);
            else m->PlayClick();
        }
    }
    // Cleared after each click, even when no sound manager exists.
    ignoreClick = false;
}

void ButtonClickSound::TryButtonClick() {
    if (GetComponent<Button>()) StartRoutine(ClickAtEndOfFrame());
}

Routine ButtonClickSound::ClickAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    // Looked up again, since the button may be gone after the wait.
    if (Button* b = GetComponent<Button>()) b->onClick.Raise();
}

}  // namespace gw
