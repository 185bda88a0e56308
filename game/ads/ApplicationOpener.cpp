#include "game/ads/ApplicationOpener.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/ads/AdsContent.h"

namespace gw {

void ApplicationOpener::OpenUrl() {
    std::string error;
    if (AdsContent::IsPackageId(idAndroid) && Device::LaunchApp(idAndroid, &error)) return;
    if (!AdsContent::IsPackageId(idAndroid)) error = "'" + idAndroid + "' is not a package id";
    // Development line (--verbose): on the desktop no app can be launched, so this is the normal road.
    Log::Info("Failed to Opeen App: {0}", error);
    if (AdsContent::IsPackageId(idAndroid)) Device::OpenURL(AdsContent::Get().StorePage(idAndroid), Device::AddressKind::Store);
}

}  // namespace gw
