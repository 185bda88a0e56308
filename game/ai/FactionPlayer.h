#pragma once
// FactionPlayer: the player's faction. Its sails, flag colours and emblem come from the
// player's stored choices, read afresh at every call so an editor change shows at the
// next redraw. The flag detail layer and its colour stay the asset's own.
#include <functional>

#include "game/ai/Faction.h"
#include "game/customisation/ItemsFactory.h"

namespace gw {

class FactionPlayer : public Faction {
public:
    // --- authored fields (may be null: the asset's own colour or picture is answered) ---
    const ColorsFactory* factoryBaseColours = nullptr;    // flag background colours
    const IconsFactory* factoryIcons = nullptr;           // flag emblems
    const ColorsFactory* factoryIconsColours = nullptr;   // emblem colours
    // The scene hub's sails palette; set when the asset is loaded, may answer null.
    std::function<const ColorsFactory*()> sailsPalette;

    Color GetSailsColor() const override;     // sails palette item at "sclr_sails"
    Color GetMinimapColor() const override;   // always white
    Color GetBaseColor() const override;      // factoryBaseColours at "flag_clr"
    Color GetIconColor() const override;      // factoryIconsColours at "flag_icon_clr"
    std::string GetFlagIcon() const override; // factoryIcons at "flag_icon"
};

}  // namespace gw
