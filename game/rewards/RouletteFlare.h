#pragma once
// RouletteFlare: one light on the rim of a roulette segment, blinking red and blue.
#include "engine/scene/Component.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class Image;

class RouletteFlare : public Component {
public:
    Ref<Image> image;
    UiSprite red, blue;

    void SetFlareRed();
    void SetFlareBlue();
    bool isRed() const { return red_; }

private:
    bool red_ = false;
};

}  // namespace gw
