#pragma once
// ShipPlayersParams: the player's stored ship parameter steps and colour choices.
#include "game/core/PlayerDataValueInt.h"

namespace gw {

class ShipPlayersParams {
public:
    struct Table {
        PlayerDataValueInt Hull{"pp_hull", 0};
        PlayerDataValueInt Sails{"pp_sails", 0};
        PlayerDataValueInt Controls{"pp_cntrls", 0};
        PlayerDataValueInt Cannons{"pp_cannons", 0};
        PlayerDataValueInt Fishing{"pp_fishing", 0};
        PlayerDataValueInt ColourSails{"sclr_sails", 0};
        PlayerDataValueInt ColourHull1{"sclr_hull1", 0};
        PlayerDataValueInt ColourHull2{"sclr_hull2", 0};
    };
    static Table& Get();   // the run's table, built on first use
};

}  // namespace gw
