#pragma once
// MinimapDisplayableIsland: puts an island on the maps (it sits on a child object of the
// island). The marker carries what the world map shows: the island's faction, flag
// placement, difficulty stars and whether it has been explored, and follows captures and
// the explored flag while registered.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class IslandCapturable;
class MinimapMarker;

class MinimapDisplayableIsland : public Component {
public:
    // --- editor fields ---
    Ref<IslandCapturable> island;
    UiSprite icon;
    UiSprite iconGrayed;             // used instead of icon when it has a texture
    bool includeToWorldMap = false;
    Vector3 flagOffset{0.0f};        // map units
    float flagRotation = 1.0f;       // tens of degrees
    bool isTraceable = false;
    bool includeToTeleport = false;

    Ref<MinimapMarker> marker;

    void OnEnable() override;        // turn like the island's model, then register after two frames
    void OnDisable() override;

private:
    Routine Register();
    void Unsubscribe();
    EventToken capturedToken_ = 0;
    EventToken visitedToken_ = 0;
    Ref<IslandCapturable> subscribed_;
};

}  // namespace gw
