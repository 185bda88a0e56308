/*
 * Answers looks from catalogue items picked by the player's stored index, and falls back to the
 * inherited field when a catalogue is null or empty. No result is kept between calls.
 */
#include "game/ai/FactionPlayer.h"

#include "game/core/PlayerSettings.h"
#include "game/ship/ShipPlayersParams.h"

namespace gw {

Color FactionPlayer::GetSailsColor() const {
    // The palette is asked for at each call, since the function may be unset and its answer can
    // change with the scene hub.
    const ColorsFactory* palette = sailsPalette ? sailsPalette() : nullptr;
    if (!palette || palette->items.empty()) return sailsColor;
    return palette->GetItemByIndex(ShipPlayersParams::Get().ColourSails.value()).item;
}

Color FactionPlayer::GetMinimapColor() const { return Color::White(); }

Color FactionPlayer::GetBaseColor() const {
    if (!factoryBaseColours || factoryBaseColours->items.empty()) return baseColor;
    return factoryBaseColours->GetItemByIndex(PlayerSettings::Get().flagColor.value()).item;
}

Color FactionPlayer::GetIconColor() const {
    if (!factoryIconsColours || factoryIconsColours->items.empty()) return iconColor;
    return factoryIconsColours->GetItemByIndex(PlayerSettings::Get().flagIconColor.value()).item;
}

std::string FactionPlayer::GetFlagIcon() const {
    if (!factoryIcons || factoryIcons->items.empty()) return flagIcon;
    return factoryIcons->GetItemByIndex(PlayerSettings::Get().flagIcon.value()).item;
}

}  // namespace gw
