#pragma once
// MinimapDisplay: the minimap panel (north up, the player's ship in the centre) and the
// scene's one registry of map markers. Every object that wants to appear on any map
// registers one marker here (through the MinimapDisplayable* components); the world map
// and the teleport map build their own copies from GetWorldMapMarkers / GetTeleportMarkers
// each time they open.
//
// Each frame, after all movement (LateUpdate): the map holder goes to minus the ship's map
// position, the player's marker turns to the ship's heading, and every marker follows its
// target. That is a constant amount of work per marker and allocates nothing.
//
// Sizes: an ordinary marker (ships) keeps its template size whatever the map scale; an
// island-style marker (islands, teleports) is scaled by 2.56 * scale, so it grows and
// shrinks with the map like the sea around it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSprite.h"
#include "game/maps/MinimapMarker.h"

namespace gw {

class GameObject;

// A lazy, allocation-free walk over the registered markers in registration order that
// yields those whose flag is set. Do not register or remove markers while walking.
class MinimapMarkerSequence {
public:
    using Flag = bool (MinimapMarker::*)() const;
    class iterator {
    public:
        iterator(const std::vector<Ref<MinimapMarker>>* list, size_t i, Flag flag) : list_(list), i_(i), flag_(flag) { Skip(); }
        MinimapMarker* operator*() const { return (*list_)[i_].get(); }
        iterator& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        void Skip() {
            while (list_ && i_ < list_->size()) {
                MinimapMarker* m = (*list_)[i_].get();
                if (m && (m->*flag_)()) return;
                ++i_;
            }
        }
        const std::vector<Ref<MinimapMarker>>* list_;
        size_t i_;
        Flag flag_;
    };
    // list may be null: the sequence is empty.
    MinimapMarkerSequence(const std::vector<Ref<MinimapMarker>>* list, Flag flag) : list_(list), flag_(flag) {}
    iterator begin() const { return {list_, 0, flag_}; }
    iterator end() const { return {list_, list_ ? list_->size() : 0, flag_}; }

private:
    const std::vector<Ref<MinimapMarker>>* list_;
    Flag flag_;
};

class MinimapDisplay : public Component {
public:
    // --- editor fields ---
    TemplateRef<MinimapMarker> markerTemplate;         // ordinary markers
    TemplateRef<MinimapMarker> markerIslandTemplate;   // islands and teleports
    Ref<GameObject> mapHolder;                          // moved so that the ship stays in the centre
    Ref<GameObject> markersHolder;                      // parent of the markers, inside mapHolder
    Ref<GameObject> playersMarker;                      // in the centre, shows the ship's heading; never registered
    Ref<GameObject> pathMarker;                         // at the trace target, under markersHolder; may be null
    float scale = 0.01f;                                // map units per world unit

    // --- the registry ---
    std::vector<Ref<MinimapMarker>> markers;            // in registration order; removing one destroys it

    static MinimapDisplay* display();                   // the scene's minimap, may be null
    // A marker made from markerTemplate for target; null without a display or template.
    static MinimapMarker* AddMarker(GameObject* target, const UiSprite& icon, const Color& color, bool visibleInWorldMap,
                                    bool isTraceable);
    // An island-style marker (white, isIsland set) made from markerIslandTemplate; null without one.
    static MinimapMarker* AddMarkerIsland(GameObject* target, const UiSprite& icon, bool visibleInWorldMap,
                                          bool isTraceable);
    static void RemoveMarker(MinimapMarker* marker);    // out of the registry, and destroyed
    static MinimapMarkerSequence GetWorldMapMarkers(MinimapDisplay* instance);   // visibleInWorldMap set
    static MinimapMarkerSequence GetTeleportMarkers(MinimapDisplay* instance);   // visibleInTeleport set

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnTraceChanged(const Vector3* position);       // the world map's trace: show or hide pathMarker

private:
    MinimapMarker* MakeMarker(const TemplateRef<MinimapMarker>& t, GameObject* target, const UiSprite& icon,
                              const Color& color, bool visibleInWorldMap, bool isTraceable, float sizeFactor);
    EventToken traceToken_ = 0;
};

}  // namespace gw
