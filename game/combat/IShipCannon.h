#pragma once
// IShipCannon: what a ship (or a tower) offers of one cannon group to its controllers.
#include "engine/scene/Template.h"

namespace gw {

class GameObject;
class ShipCannonBullet;

class IShipCannon {
public:
    virtual ~IShipCannon() = default;
    virtual int GetCannonsCount() const = 0;                    // guns in the group, 0 if none
    virtual bool IsReadyToFire() const = 0;                     // loaded
    virtual bool IsEnemyInSight() const = 0;                    // an enemy inside the zone at the last check
    virtual void SetParams(GameObject* holder, bool showFireZone, bool useAutoAiming, float fireDistMultiplier,
                           float farDistMultiplier) = 0;
    virtual void DoFire(const TemplateRef<ShipCannonBullet>& bullet, float damage, bool ignoreEnemyInSight) = 0;
    virtual float GetAngle() const = 0;                         // yaw in the ship's frame, degrees
    virtual float GetReloadTimeLeftNormalized() const = 0;      // 1 just after a shot, 0 loaded
};

}  // namespace gw
