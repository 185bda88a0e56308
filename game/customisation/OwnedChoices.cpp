/*
 * Checks the stored flag and ship looks against the catalogues they are chosen from, and passes
 * each to Restore, which rewrites only choices that are not owned.
 */
#include "game/customisation/OwnedChoices.h"

#include "game/ai/Factions.h"
#include "game/core/PlayerSettings.h"
#include "game/customisation/Catalogues.h"
#include "game/ship/ShipPlayersParams.h"

namespace gw::OwnedChoices {

void RestoreAll() {
    Catalogues::EnsureLoaded();
    Factions::EnsureLoaded();
    PlayerSettings::Table& flag = PlayerSettings::Get();
    ShipPlayersParams::Table& ship = ShipPlayersParams::Get();
    // The same catalogues the editors of the flag maker and the colours window show.
    if (const FactionPlayer* player = Factions::Player()) {
        // A look whose catalogue is null keeps its stored value, since ownership cannot be judged
        // without one.
        if (player->factoryBaseColours) Restore(*player->factoryBaseColours, flag.flagColor);
        if (player->factoryIcons) Restore(*player->factoryIcons, flag.flagIcon);
        if (player->factoryIconsColours) Restore(*player->factoryIconsColours, flag.flagIconColor);
    }
    if (const ColorsFactory* sails = Catalogues::FindColors(Catalogues::kSailsPalette)) Restore(*sails, ship.ColourSails);
    if (const ColorsFactory* hull = Catalogues::FindColors(Catalogues::kHullPalette)) {
        // Both hull colours use one catalogue and so share ownership: an item bought for one is
        // owned for the other.
        Restore(*hull, ship.ColourHull1);
        Restore(*hull, ship.ColourHull2);
    }
}

}  // namespace gw::OwnedChoices
