#pragma once
// MinimapDisplayableTeleport: puts a teleport on the maps as an island-style marker that
// the teleport map offers. The teleport itself is reached through IMinimapTeleport, which
// the teleport component implements, so this registration needs nothing else of it.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class IslandCapturable;
class MinimapMarker;

// What a teleport tells its map marker.
class IMinimapTeleport {
public:
    virtual ~IMinimapTeleport() = default;
    virtual bool GetIsTeleportVisited() const = 0;            // the player has been there
    virtual Event<>& TeleportVisitedEvent() = 0;              // raised each time the player arrives in its zone
    virtual IslandCapturable* GetNearestIsland() const = 0;   // whose explored flag the marker follows; may be null
};

class MinimapDisplayableTeleport : public Component {
public:
    // --- editor fields ---
    Ref<Component> teleport;         // a component that implements IMinimapTeleport
    UiSprite iconNormal, iconVisited;
    bool includeToWorldMap = false;
    bool isTraceable = false;

    Ref<MinimapMarker> marker;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Register();
    void Unsubscribe();
    IMinimapTeleport* source() const;
    EventToken visitedToken_ = 0;      // the teleport's onTeleportVisited
    EventToken islandToken_ = 0;       // the nearest island's explored flag
    Ref<Component> subscribedTeleport_;
    Ref<IslandCapturable> subscribedIsland_;
};

}  // namespace gw
