/*
 * Hands the RatePage address to the device as a Store address.
 */
#include "game/ads/BtnRateGame.h"

#include "engine/device/Device.h"
#include "game/ads/AdsContent.h"

namespace gw {

void BtnRateGame::RateGame() { Device::OpenURL(AdsContent::Get().RatePage(), Device::AddressKind::Store); }

}  // namespace gw
