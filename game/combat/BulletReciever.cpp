/*
 * Spends a ball on impact with DestroyBullet alone, without the ProcessDamage and Explode calls
 * that DamageReciever makes first.
 */
#include "game/combat/BulletReciever.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/combat/ShipCannonBullet.h"

namespace gw {

void BulletReciever::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject) return;
    if (auto* b = collision.gameObject->GetComponent<ShipCannonBullet>()) b->DestroyBullet();
}

}  // namespace gw
