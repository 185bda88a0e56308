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
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/templates/WindowTemplates.h"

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
class RectTransform;
class ScrollRect;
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
// A full-screen map window (the world map, the teleport map): the box fills the screen but for
// a margin whatever its shape (4:3 is narrower than its 1230 units and 21:9 lower than its
// 690); a clipped, scrolled view whose content holds the fog at the map's scale, the markers'
// holder and what the caller adds after; a hint line under the view.
struct MapWindowLayout {
    std::string name, titleKey, hintKey;
    float hintWidth = 900.0f;
    float scale = 1.0f;                    // map units per world unit (the fog's size)
};
struct MapWindowParts {
    WindowParts window;
    RectTransform* content = nullptr;      // scrolled; its parent is the view
    ScrollRect* scroll = nullptr;
    Image* fog = nullptr;                  // anchored at the world origin
    RectTransform* markers = nullptr;      // parent of the markers' copies
};
MapWindowParts BuildMapWindow(const MapWindowLayout& layout);
// The player's dot, added to the content after everything it must lie over.
Image* AddPlayerMarker(const MapWindowParts& map);
// The names of the world map's marker templates, which other maps copy too.
inline constexpr const char* kWorldMapMarkerIsland = "WorldMapMarkerIsland";
}  // namespace MapTemplates

}  // namespace gw
