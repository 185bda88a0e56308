#pragma once
// ShipCannonGroup: a group of guns in a ship's model (a broadside, bow or stern guns)
// with its fire zone, a fan on the water in front of it, and its reload timer.
//
// Zone: the near edge spans ±nearDist across the group; each side widens by W over the
// length F; the far boundary is the arc of radius F around the group. At the end of
// every frame the zone is rebuilt and checked for enemies; the check walks the receiver
// registry without allocating.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/ai/Faction.h"
#include "game/combat/IShipCannon.h"
#include "game/ship/IShipFactionHandler.h"

namespace gw {

class ShipCannon;
class ShipFireZoneRenderer;

class ShipCannonGroup : public Component, public IShipCannon, public IShipFactionHandler {
public:
    // --- authored fields ---
    float fireDist = 20.0f;         // zone length and fire distance
    float nearDist = 3.0f;          // half the width of the near edge
    float farDist = 20.0f;          // widening of each side at the far end
    float reloadTimeout = 3.0f;     // seconds of game time

    // --- state ---
    Vector3 frustumPoints[4];       // on the water: 0 far-left, 1 near-left, 2 near-right, 3 far-right
    double time = -1.0;             // scene time at which the group is loaded again
    std::vector<Ref<ShipCannon>> cannons;   // found when the group is created
    float farDistMultiplier = 1.0f;
    float fireDistMultiplier = 1.0f;
    bool useAutoAiming = false;
    bool showFireZone = false;
    bool checkWhileReloading = false;   // a fire button shows the zone's state while the guns reload
    static constexpr double kResumeBeforeLoaded = 0.25;   // seconds: zone checks resume this long before loaded
    Ref<ShipFireZoneRenderer> fireZoneRenderer;   // the drawn zone, may be null

    Faction* faction() const { return faction_.get(); }
    void OnShipFactionChanged(Faction* f) override { faction_ = f; }

    // --- IShipCannon ---
    int GetCannonsCount() const override;
    bool IsReadyToFire() const override;
    bool IsEnemyInSight() const override { return isEnemyInSight_; }
    void SetParams(GameObject* holder, bool show, bool autoAim, float fireMul, float farMul) override;
    void DoFire(const TemplateRef<ShipCannonBullet>& bullet, float damage, bool ignoreEnemyInSight) override;
    float GetAngle() const override;
    float GetReloadTimeLeftNormalized() const override;

    void DoInstantFire(const TemplateRef<ShipCannonBullet>& bullet);   // opening volley: no reload, no checks
    // The player's ship's volleys this run, by side: ahead, right, behind, left.
    static std::array<int, 4> PlayerVolleys();

    // --- zone ---
    void UpdateFrustumRect();                        // rebuild frustumPoints from the transform
    bool IsInsideRect(const Vector3& q) const;       // q inside the zone (x and z only)
    bool IsInsideZone(const Vector3& groupPos, const Vector3& q) const;   // the same, the group's position given
    float ZoneLength() const { return fireDist * fireDistMultiplier; }
    float ZoneWidening() const { return farDist * farDistMultiplier; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void CountVolley();
    void CreateDrawing(GameObject* holder);
    void DestroyDrawing();
    Ref<Faction> faction_;
    bool isEnemyInSight_ = false;
    Ref<GameObject> holder_;
};

}  // namespace gw
