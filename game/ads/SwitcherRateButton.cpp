/*
 * Reads the setting only on enabling, so a later change shows at the next enable.
 */
#include "game/ads/SwitcherRateButton.h"

#include "engine/scene/GameObject.h"
#include "game/core/PlayerSettings.h"

namespace gw {

void SwitcherRateButton::OnEnable() {
    const bool allowed = PlayerSettings::Get().IsRateAllowed;
    for (const Ref<GameObject>& b : buttons)
        if (GameObject* g = b.get()) g->SetActive(allowed);
}

}  // namespace gw
