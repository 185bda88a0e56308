/*
 * Turns a direction or a point into a launched projectile; DoFireDirect only works out the target
 * and leaves the launch to DoFireToPosition.
 */
#include "game/combat/ShipCannon.h"

#include "engine/scene/GameObject.h"
#include "game/combat/ShipCannonBullet.h"

namespace gw {

ShipCannonBullet* ShipCannon::DoFireDirect(Faction* faction, const TemplateRef<ShipCannonBullet>& bullet,
                                           float distance, float damage) {
    Vector3 f = transform().forward();
    f.y = 0.0f;
    // Restores unit length after flattening, so a tilted gun keeps its range: forward (0.6, 0.8,
    // 0) becomes (1, 0, 0), and distance 10 gives 10 units, not 6.
    f = Vec::Normalized(f);
    Vector3 target = transform().position() + f * distance;
    target.y = 0.0f;
    return DoFireToPosition(faction, bullet, target, damage);
}

ShipCannonBullet* ShipCannon::DoFireToPosition(Faction* faction, const TemplateRef<ShipCannonBullet>& bullet,
                                               const Vector3& target, float damage) {
    const Vector3 from = transform().position();
    ShipCannonBullet* b = bullet.Instantiate(from, Quat::Identity());
    if (!b) return nullptr;
    b->Init(from, target, damage, faction);
    onFired.Raise();
    return b;
}

}  // namespace gw
