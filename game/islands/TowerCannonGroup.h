#pragma once
// TowerCannonGroup: the guns of an island tower. In place of a broadside's fire zone it
// sees every enemy within fireDist in the horizontal plane (height ignored) and fires at
// the nearest one with a random scatter; a volley always reloads, target or not.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/combat/IShipCannon.h"
#include "game/ship/IShipFactionHandler.h"

namespace gw {

class Faction;
class ShipCannon;

class TowerCannonGroup : public Component, public IShipCannon, public IShipFactionHandler {
public:
    float fireDist = 20.0f;           // horizontal sight, inclusive
    float aimTrashhold = 5.0f;        // radius of the scatter around the target
    float reloadTimeout = 3.0f;       // seconds between volleys
    Ref<Faction> faction;             // set by the tower's ship
    double time = -1.0;               // scene time from which the group may fire again
    std::vector<Ref<ShipCannon>> cannons;   // the barrels, found below the group when it is created
    bool isEnemyInSight = false;

    // --- IShipCannon ---
    int GetCannonsCount() const override { return 1; }
    bool IsReadyToFire() const override;
    bool IsEnemyInSight() const override { return isEnemyInSight; }
    void SetParams(GameObject*, bool, bool, float, float) override {}   // towers have no fire zone
    void DoFire(const TemplateRef<ShipCannonBullet>& bullet, float damage, bool ignoreEnemyInSight) override;
    float GetAngle() const override;
    float GetReloadTimeLeftNormalized() const override;
    bool IsAffectsToShipRotation() const { return false; }
    void SetWideMultiplier(float) {}

    // --- IShipFactionHandler ---
    void OnShipFactionChanged(Faction* f) override { faction = f; }

    bool CheckEnemyInSight() const;   // any enemy within fireDist, horizontally

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace gw
