#pragma once
// EscortTemplates: the player's escort ships in a sea scene: the PlayersDefenders that builds
// and rebuilds them beside the player's ship (or at the island last parked at), and their two
// status panels on the HUD, under the minimap ("HUD/Escort1", "HUD/Escort2": level, hit points,
// afloat or sunk). Every sea scene builds them; they appear once escorts are bought.
namespace gw {

class HelperStateIndicator;
class ParkIslandMenu;
class PlayersDefenders;
class Transform;

struct EscortParts {
    PlayersDefenders* defenders = nullptr;
    HelperStateIndicator* indicators[2] = {nullptr, nullptr};
};

namespace EscortTemplates {
// hud: the HUD canvas; menu: the island menu, whose parking moors the escorts (may be null).
EscortParts Build(Transform* hud, ParkIslandMenu* menu);
}  // namespace EscortTemplates

}  // namespace gw
