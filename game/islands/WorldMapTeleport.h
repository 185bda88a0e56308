#pragma once
// WorldMapTeleport: the teleport map, a full-screen map of the explored sea opened at a
// teleport. Each time its window opens it copies every marker the minimap offers for
// teleports whose island is explored: teleports as tappable destinations, islands greyed
// and untappable for orientation; the map opens centred on the teleport where the player
// stands. The bounds, centring and scroll rules are the world map's.
//
// A journey: a tap on a visited destination covers the screen (a random transition), asks
// for a rewarded advertisement and waits for it to end; only when the advertisement grants
// its reward is the ship moved to the destination's spawn point. Whatever the outcome the
// window then closes and the screen uncovers. A tap on an unvisited teleport does nothing;
// a tap on the teleport where the player stands closes the map. Without an advertising host
// the journey ends at once as a failed advertisement would: map closed, ship where it was.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/maps/MinimapDisplay.h"

namespace gw {

class GameObject;
class IslandTeleport;
class MinimapMarker;
class PopupWindow;
class RectTransform;
class ScrollRect;

class WorldMapTeleport : public Component {
public:
    // --- editor fields ---
    Vector2 boundsOffset{100.0f, 100.0f};        // margin around the markers, map units
    Ref<MinimapDisplay> minimap;                 // the source of the markers; the scene's if unset
    TemplateRef<MinimapMarker> islandMarkerTemplate, teleportMarkerTemplate;
    Ref<RectTransform> contentHolder;            // the scrolled rectangle; its parent is the viewport
    Ref<GameObject> markersHolder;               // parent of the copies, inside contentHolder
    Ref<ScrollRect> scrollerMap;
    Ref<GameObject> playersShip;
    Ref<GameObject> playersMarker;               // may be null
    float scale = 1.0f;                          // map units per world unit
    Ref<PopupWindow> window;                     // the map's window; WorldMapTeleport sits after its content
    std::vector<Ref<GameObject>> originAnchored; // content placed at the world origin (the fog picture)

    // --- state ---
    std::vector<Ref<MinimapMarker>> markers;     // this opening's copies
    Ref<IslandTeleport> teleport;                // where the map was opened
    Ref<IslandTeleport> targetTeleport;          // the chosen destination
    bool advIsBannerActive = true;               // an advertisement for a journey is under way
    Vector3 center{0.0f};                        // of the marker bounds, map units

    void ShowTeleportInterface(IslandTeleport* tp);   // remember it and open the window
    void OnMarkerClicked(MinimapMarker* marker);      // a tap on a destination copy
    void TeleportPlayerTo(IslandTeleport* tp);
    bool IsAdvBannerActive() const { return advIsBannerActive; }
    void MoveMapToPosition(Vector2 contentPosition);
    bool journeyUnderway() const { return journey_; }
    void Close();                                     // hide the window if it is open

    void OnEnable() override;                         // the window opened: rebuild
    void OnDisable() override;

private:
    void Rebuild();
    void BeginJourney();
    Routine Journey();
    MinimapDisplay* source() const;
    bool journey_ = false;   // from a destination's tap until its advertisement has ended
};

}  // namespace gw
