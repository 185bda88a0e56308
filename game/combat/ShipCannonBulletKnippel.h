#pragma once
// ShipCannonBulletKnippel: a chain shot. It deals a share of the protected damage and
// stops the hit ship for a while (BulletKnippelController); it never lengthens a stop.
#include "game/combat/ShipCannonBullet.h"

namespace gw {

class ShipCannonBulletKnippel : public ShipCannonBullet {
public:
    float timeout = 5.0f;             // seconds the ship stays stopped
    float damageMultiplier = 0.35f;   // share of the protected damage

    void ProcessDamage(DamageReciever& receiver) override;
};

}  // namespace gw
