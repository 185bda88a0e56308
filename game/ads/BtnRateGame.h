#pragma once
// BtnRateGame: the rate button: opens this game's page in the app store
// ("market://details?id=" + the game's package, from data/ads.json).
#include "engine/scene/Component.h"

namespace gw {

class BtnRateGame : public Component {
public:
    void RateGame();
};

}  // namespace gw
