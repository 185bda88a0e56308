/*
 * Draws the time left of a catch as the fill of an image whose object is switched on and off with
 * fishing.
 */
#include "game/fishing/FishingProgressImage.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace gw {

void FishingProgressImage::SetProgress(float fraction) {
    // A negative fraction means no catch, so -1 is drawn as an empty image.
    if (Image* i = image.get()) i->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
}

void FishingProgressImage::ShowProgress(int32_t /*fishingParam*/) {
    if (Image* i = image.get()) i->gameObject().SetActive(true);
}

void FishingProgressImage::HideProgress() {
    if (Image* i = image.get()) i->gameObject().SetActive(false);
}

}  // namespace gw
