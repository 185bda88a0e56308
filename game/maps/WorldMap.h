#pragma once
// WorldMap: the full-screen, scrollable map of the explored sea. Each time its window
// opens it makes a copy of every marker the minimap offers for the world map whose object
// has been explored (islands with their flag, title and stars), places the player's
// marker, the trace and a raid under way, and scrolls so that the ship is in the middle.
// It does no work per frame.
//
// The trace (the player's route target) is one per run: a tap on a traceable marker sets
// it to the target's position at that moment, a second tap on the same marker or the
// ship's arrival (PathMarkerRotation) clears it. The minimap and the route arrow listen to
// onTraceChanged.
//
// Pieces other maps reuse (the teleport map): GetBounds, NormalizedScrollFor and the MapLayout
// steps below.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/islands/ReCaptureIsland.h"
#include "game/maps/MinimapDisplay.h"

namespace gw {

class GameObject;
class PopupWindow;
class RectTransform;
class ScrollRect;

// The map rectangle around a set of markers, in map units.
struct MapBounds {
    Vector2 min{0.0f}, max{0.0f};   // always contain the origin
    Vector3 center{0.0f};           // middle of min and max, z = 0
};

class WorldMap : public Component, public IRecaptureMap {
public:
    // --- editor fields ---
    Vector2 boundsOffset{100.0f, 100.0f};            // margin around the markers, map units
    Ref<MinimapDisplay> minimap;                      // the source of the markers; the scene's if unset
    TemplateRef<MinimapMarker> markerTemplate, markerIslandTemplate;
    Ref<GameObject> markersHolder;                    // parent of the copies, inside contentHolder
    Ref<RectTransform> contentHolder;                 // the scrolled rectangle; its parent is the viewport
    Ref<ScrollRect> scrollerMap;
    Ref<GameObject> pathMarker;                       // at the trace target, may be null
    Ref<GameObject> recaptureMarker;                  // at a raid's island, may be null
    Ref<GameObject> playersShip;
    Ref<GameObject> playersMarker;                    // may be null
    float scale = 1.0f;                               // map units per world unit
    Ref<PopupWindow> window;                          // the window, shown by Open; WorldMap sits after its content
    std::vector<Ref<GameObject>> originAnchored;      // content placed at the world origin (the fog picture)

    // --- state ---
    std::vector<Ref<MinimapMarker>> markers;          // this opening's copies
    Ref<GameObject> target;                           // the traced object, may be null
    Vector3 center{0.0f};                             // of the marker bounds, map units
    std::optional<Vector3> recapturePos;              // zone centre of the island under raid

    // --- the trace, one per run ---
    static const std::optional<Vector3>& targetPos();
    static void OnTraceChanged(const std::optional<Vector3>& position);   // set it and tell the listeners
    static Event<const std::optional<Vector3>&>& onTraceChanged();

    // --- operations ---
    void SetRecapturePos(const Vector3* position) override;   // null when the raid ends
    void ShowMapAtRecapturePos(ReCaptureIsland* recapture);    // open, then centre on the raid's island
    void MoveMapToPosition(Vector2 contentPosition);          // scroll so the content sits there
    void OnMarkerClicked(MinimapMarker* copy);                 // a tap on a traceable copy
    void Open();                                               // show the window (the minimap, the M key)
    void Close();                                              // hide it
    bool IsOpen() const;                                       // showing or shown

    // Bounds of the markers' targets at a map scale (the world origin always inside).
    static MapBounds GetBounds(MinimapMarkerSequence markers, float scale);
    // The scroll view's normalised position that puts the content's centre at p, for a
    // viewport of size view and content of size content; an axis whose content is not larger
    // than the viewport stays centred (0.5).
    static Vector2 NormalizedScrollFor(Vector2 p, Vector2 view, Vector2 content);

    void OnEnable() override;                                  // the window opened: rebuild
    void OnDisable() override;

private:
    Routine CentreNextFrame(Vector3 worldPoint);
    void Rebuild();
    MinimapDisplay* source() const;
};

// The steps every full-screen map's opening shares (the world map, the teleport map).
namespace MapLayout {
// Destroy the last opening's copies and bring the content back to the viewport's middle.
void ClearCopies(std::vector<Ref<MinimapMarker>>& copies, RectTransform* content);
// A copy of a minimap marker under holder, with its picture, object and colour, kept in
// copies; null when the template makes nothing.
MinimapMarker* Copy(const TemplateRef<MinimapMarker>& t, const MinimapMarker& from, GameObject* holder,
                    std::vector<Ref<MinimapMarker>>& copies);
// The player's marker at the ship, the content sized to the bounds and a margin on each side,
// and the origin-anchored content at the world origin (all relative to the bounds' centre).
void Frame(const MapBounds& bounds, float scale, Vector2 margin, RectTransform* content, GameObject* playersMarker,
           GameObject* ship, const std::vector<Ref<GameObject>>& originAnchored);
// Scroll so the content sits at p; the content's parent is the viewport.
void ScrollTo(RectTransform* content, ScrollRect* scroller, Vector2 p);
// Place the content, and scroll, so the world point sits in the viewport's middle.
void CentreOn(Vector3 worldPoint, const Vector3& center, float scale, RectTransform* content, ScrollRect* scroller);
}  // namespace MapLayout

}  // namespace gw
