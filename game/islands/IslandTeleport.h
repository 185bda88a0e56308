#pragma once
// IslandTeleport: a fixed point at sea near an island. It becomes usable once the player has
// sailed into its zone (the stored flag "tp_" + id), or from the start when it is visited by
// default. Each entry into the zone stores the flag, raises onTeleportVisited and tells the
// hub (which shows the floating teleport button); leaving tells the hub too. A journey ends
// at spawnPos, with its position and heading.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/PlayerDataValueBool.h"
#include "game/maps/MinimapDisplayableTeleport.h"

namespace gw {

class GameObject;
class IslandCapturable;

class IslandTeleport : public Component, public IMinimapTeleport {
public:
    // --- editor fields ---
    std::string id = "t";                      // names the teleport in its storage key
    Ref<GameObject> spawnPos;                  // where a ship arrives (position and heading); the teleport's own when unset
    Ref<GameObject> buttonHolder;              // the floating button is drawn over it; the teleport's own when unset
    Ref<IslandCapturable> nearestIsland;       // the island it belongs to, may be null
    bool isVisitedByDefault = false;

    mutable std::unique_ptr<PlayerDataValueBool> isTeleportVisited;   // "tp_" + id, made when the teleport is created
    Action onTeleportVisited;                  // each time the ship enters the zone

    void Awake() override;

    void OnTeleportZoneEnter();                // the player's ship entered the zone
    void OnTeleportZoneExit();                 // ... and left it

    bool GetIsTeleportVisited() const override;
    IslandCapturable* GetNearestIsland() const override { return nearestIsland.get(); }
    Event<>& TeleportVisitedEvent() override { return onTeleportVisited; }
    Vector3 GetSpawnPos() const;
    Quaternion GetSpawnRotation() const;
    Vector3 GetTeleportButtonPosition() const;

private:
    void EnsureFlag() const;
};

}  // namespace gw
