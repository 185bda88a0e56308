/*
 * Passes the address to the device as Secure and returns its verdict.
 */
#include "game/ads/PrivacyTermsProcessor.h"

#include "engine/device/Device.h"

namespace gw {

bool PrivacyTermsProcessor::OpenURL(const std::string& url) { return Device::OpenURL(url, Device::AddressKind::Secure); }

}  // namespace gw
