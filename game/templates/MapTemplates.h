#pragma once
// MapTemplates: the maps of the sea scene, put together from data/maps.json:
//
//   the fog of war          FOWVoronoi over the islands, its mesh on the FogOfWar layer and
//                           an orthographic camera that draws it on request into the fog picture
//   the minimap             a square panel on the HUD (tap: the world map): grid, fog, markers,
//                           the route pin and the player's arrow; the scene's marker registry
//   the world map           a standard window with a scrolled, clipped map of the explored sea
//   the route arrow         floats by the player's ship and points at the trace
//
// and the registrations the other templates add to their objects (AddIslandMarker,
// AddShipMarker). Marker templates: "MinimapMarker", "MinimapMarkerIsland" (the minimap's)
// and "WorldMapMarker", "WorldMapMarkerIsland" (the world map's copies, with a button, and
// for islands the flag, the title and the stars).
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class Button;
class Image;
class FOWVoronoi;
class GameObject;
class IslandCapturable;
class MinimapDisplay;
class PathMarkerRotation;
class PopupWindow;
class ReCaptureIsland;
class Transform;
class WorldMap;

struct MapParts {
    FOWVoronoi* fog = nullptr;
    MinimapDisplay* minimap = nullptr;
    Button* minimapButton = nullptr;       // the minimap panel: opens the world map
    WorldMap* worldMap = nullptr;
    PopupWindow* worldMapWindow = nullptr;
    PathMarkerRotation* routeArrow = nullptr;
};

struct MapSetup {
    Transform* hud = nullptr;              // the HUD canvas
    GameObject* ship = nullptr;            // the player's ship
    GameObject* islands = nullptr;         // its direct children are the islands
    GameObject* mainCamera = nullptr;      // may be null; it is told to leave the fog layer out
    ReCaptureIsland* raids = nullptr;      // may be null; raids mark their island on the world map
    GameObject* raidPanel = nullptr;       // may be null; a tap on it opens the map on the raid
};

namespace MapTemplates {
MapParts Build(const MapSetup& setup);
// The island's marker on a child of the island: its own picture from the outline (local x, z).
void AddIslandMarker(IslandCapturable* island, const std::vector<Vector2>& outline);
// A computer ship's marker in its faction's colour (the ship tells it the faction).
void AddShipMarker(GameObject& ship);
// The fog picture laid over a map's content: it spans the fog square at the map's scale; place
// it at minus the map's centre, like the world origin.
Image* FogOverlay(Transform* parent, float scale);
// The names of the world map's marker templates, which other maps copy too.
inline constexpr const char* kWorldMapMarkerIsland = "WorldMapMarkerIsland";
}  // namespace MapTemplates

}  // namespace gw
