/*
 * Raises the fallback event only when AdsConfig reports nothing shown.
 */
#include "game/ads/QuitGameInterface.h"

#include "game/ads/AdsConfig.h"

namespace gw {

void QuitGameInterface::ShowQuitInterface() {
    if (AdsConfig::TryShowQuitInterface()) return;
    onNoCustomQuitInterface.Raise();
}

}  // namespace gw
