/*
 * Deals a share of the protected damage, then adds a controller to the target that stops it for
 * the timeout.
 */
#include "game/combat/ShipCannonBulletKnippel.h"

#include "engine/scene/GameObject.h"
#include "game/combat/BulletKnippelController.h"
#include "game/combat/DamageReciever.h"

namespace gw {

void ShipCannonBulletKnippel::ProcessDamage(DamageReciever& receiver) {
    const float m = receiver.CalcHPMod(damage);
    receiver.RecieveDamage(m * damageMultiplier, true);
    GameObject& target = receiver.gameObject();
    // While a stop is running, another hit still deals its damage but adds no second controller.
    if (BulletKnippelController* running = target.GetComponent<BulletKnippelController>(); running && running->stopping())
        return;
    target.AddComponent<BulletKnippelController>()->Init(timeout);
}

}  // namespace gw
