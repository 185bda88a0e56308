/*
 * Flips before checking activity, so a silent flip still counts towards the next one.
 */
#include "game/ads/TVBoxSwitcher.h"

#include "engine/scene/GameObject.h"

namespace gw {

void TVBoxSwitcher::SwitchState() {
    stateEnabled = !stateEnabled;
    if (!gameObject().activeInHierarchy()) return;
    if (stateEnabled) onStateEnabled.Raise();
    else onStateDisabled.Raise();
}

}  // namespace gw
