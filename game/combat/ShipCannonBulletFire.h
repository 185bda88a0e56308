#pragma once
// ShipCannonBulletFire: a fire ball. Part of its protected damage lands at once, part
// burns on over a few seconds through a BulletFireController on the target.
#include "engine/scene/Template.h"
#include "game/combat/ShipCannonBullet.h"

namespace gw {

class BulletFireController;

class ShipCannonBulletFire : public ShipCannonBullet {
public:
    const Template* controllerTemplate = nullptr;   // the fire effect with its controller; null: a bare fire
    float timeout = 5.0f;          // seconds the fire burns
    float damageInstant = 0.25f;   // share of the protected damage dealt at once
    float damageDelayed = 0.5f;    // share dealt over the timeout

    void ProcessDamage(DamageReciever& receiver) override;
};

}  // namespace gw
