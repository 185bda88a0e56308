#pragma once
// FishingProgressImage: the catch as a filled image (a clock face on the fishing panel).
#include "game/fishing/FishingProgress.h"

namespace gw {

class Image;

class FishingProgressImage : public FishingProgress {
public:
    Ref<Image> image;                   // a filled image; its object is shown while fishing

    void SetProgress(float fraction) override;    // the fill follows the time left
    void ShowProgress(int32_t fishingParam) override;
    void HideProgress() override;
};

}  // namespace gw
