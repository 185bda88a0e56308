/*
 * Swaps one light's sprite between red and blue; the colour is remembered even without an image.
 */
#include "game/rewards/RouletteFlare.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace gw {

void RouletteFlare::SetFlareRed() {
    red_ = true;
    if (Image* i = image.get()) i->sprite = red;
}

void RouletteFlare::SetFlareBlue() {
    red_ = false;
    if (Image* i = image.get()) i->sprite = blue;
}

}  // namespace gw
