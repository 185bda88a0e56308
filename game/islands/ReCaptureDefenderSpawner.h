#pragma once
// ReCaptureDefenderSpawner: lives at the target island for the length of a raid. It hangs
// the arrow on the player's ship and, when the player reaches the island, creates the
// raider; the raider's death ends the raid as a success.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace gw {

class DamageReciever;
class GameObject;
class IslandCapturable;
class ReCaptureIsland;
class ReCaptureTraceMarker;
class Ship;

class ReCaptureDefenderSpawner : public Component {
public:
    TemplateRef<Ship> shipTemplate;                    // the raider
    const Template* markerTemplate = nullptr;          // hung on the raider, may be null
    TemplateRef<ReCaptureTraceMarker> traceMarkerTemplate;   // the arrow
    Ref<ReCaptureIsland> owner;
    Ref<IslandCapturable> island;
    Ref<DamageReciever> defender;                      // the raider, or null
    Ref<GameObject> marker;                            // the hung marker, or null
    Ref<ReCaptureTraceMarker> tracer;                  // the arrow, or null

    void Init(ReCaptureIsland* owner, IslandCapturable* island);
    void DeInit();                 // drop marker and arrow, forget the raider (it stays in the sea)
    void OnZoneEnter();            // the player reached the island: create the raider once
    void OnZoneExit() {}           // nothing: the raid goes on
    void OnDestroy() override;

private:
    void Unlisten();
    EventToken defenderToken_ = 0;
};

}  // namespace gw
