#pragma once
// TeleportTemplates: the sea's teleports from data/world.json ("teleports"), put together:
//
//   "Teleports/Teleport_<id>"  a gate of pillars at sea (TeleportArt) with the teleport's
//                              zone (a trigger the player's ship enters), its spawn point
//                              (arriving ships face the island), the point the button
//                              floats over, and its map marker (minimap, world map, teleport map)
//   the teleport button        "HUD/TeleportLayer/TeleportButton", shown in a teleport's zone
//   the teleport map           the standard window "TeleportMap": the explored sea at its own
//                              scale with the fog, islands greyed, teleports to tap
//                              ("Windows/TeleportMap/Box/Body/View/Content/Markers/Teleport_<id>")
//
// Build after the maps (it copies the world map's island markers and shares the minimap's
// registry). Scripted play: {"print": "zones"} lists the teleports as kind "teleport";
// state lines carry "teleport", the id of the teleport whose zone the ship is in, or null.
#include <vector>

namespace gw {

class GameObject;
class IslandTeleport;
class IslandTeleportButton;
class MinimapDisplay;
class PopupWindow;
class Transform;
class WorldMapTeleport;

struct TeleportSetup {
    Transform* hud = nullptr;            // the HUD canvas
    GameObject* ship = nullptr;          // the player's ship
    GameObject* islands = nullptr;       // its direct children are the islands
    MinimapDisplay* minimap = nullptr;   // the registry of map markers
};

struct TeleportParts {
    std::vector<IslandTeleport*> teleports;
    IslandTeleportButton* button = nullptr;
    WorldMapTeleport* map = nullptr;
    PopupWindow* mapWindow = nullptr;
};

namespace TeleportTemplates {
constexpr const char* kMapMarker = "TeleportMapMarker";
TeleportParts Build(const TeleportSetup& setup);
}  // namespace TeleportTemplates

}  // namespace gw
