#pragma once
// ShipCannon: one gun of a cannon group. It launches a projectile from its own position.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gw {

class Faction;
class ShipCannonBullet;

class ShipCannon : public Component {
public:
    Action onFired;   // muzzle flash, smoke (bound by the model)

    // Fires at the point `distance` ahead of the gun along its forward on the water.
    ShipCannonBullet* DoFireDirect(Faction* faction, const TemplateRef<ShipCannonBullet>& bullet, float distance,
                                   float damage);
    // Fires at a target point; returns the projectile, or null when the template is missing.
    ShipCannonBullet* DoFireToPosition(Faction* faction, const TemplateRef<ShipCannonBullet>& bullet,
                                       const Vector3& target, float damage);
};

}  // namespace gw
