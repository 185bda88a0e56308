/*
 * Runs a tower's volleys from a sight flag and a reload time. LateUpdate refreshes the flag, and
 * DoFire needs the reload to be over and, unless the caller overrides it, the flag set. Awake must
 * have gathered the barrels first, since without them DoFire only restarts the reload.
 */
#include "game/islands/TowerCannonGroup.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipCannon.h"

namespace gw {

void TowerCannonGroup::Awake() {
    cannons.clear();
    for (ShipCannon* c : gameObject().GetComponentsInChildren<ShipCannon>(true)) cannons.push_back(c);
}

bool TowerCannonGroup::IsReadyToFire() const { return time < Time::timeSinceLevelLoadD(); }

float TowerCannonGroup::GetAngle() const { return transform().localEulerAngles().y; }

float TowerCannonGroup::GetReloadTimeLeftNormalized() const {
    if (reloadTimeout <= 0.0f) return 0.0f;
    // Fired at 10 with a reload of 3, time is 13: at 11.5 this gives 0.5, and after 13 the
    // negative value clamps to 0.
    return Mathf::Clamp01(static_cast<float>((time - Time::timeSinceLevelLoadD()) / reloadTimeout));
}

bool TowerCannonGroup::CheckEnemyInSight() const {
    const Vector3 p = transform().position();
    const float r2 = fireDist * fireDist;
    for (DamageReciever* e : DamageReciever::FindEnemies(faction.get()))
        if (Vec::HorizontalSqrDistance(p, e->transform().position()) <= r2) return true;
    return false;
}

void TowerCannonGroup::LateUpdate() { isEnemyInSight = CheckEnemyInSight(); }

void TowerCannonGroup::DoFire(const TemplateRef<ShipCannonBullet>& bullet, float damage, bool ignoreEnemyInSight) {
    const double now = Time::timeSinceLevelLoadD();
    if (time >= now || (!isEnemyInSight && !ignoreEnemyInSight)) return;
    if (!cannons.empty()) {
        const Vector3 p = transform().position();
        DamageReciever* target = nullptr;
        float best = 0.0f;
        // The search is not limited to fireDist and counts height, so a volley that ignores sight
        // can aim at an enemy beyond it.
        for (DamageReciever* e : DamageReciever::FindEnemies(faction.get())) {
            const float d = Vec::SqrDistance(p, e->transform().position());
            if (!target || d <= best) {   // on equal distances the later one
                target = e;
                best = d;
            }
        }
        if (target) {
            const Vector3 aim = target->transform().position();
            for (const Ref<ShipCannon>& c : cannons) {
                ShipCannon* gun = c.get();
                if (!gun) continue;
                // Drawn per barrel, so the shots of one volley spread; the offset is horizontal
                // and keeps the target's height.
                const Vector2 s = Random::InsideUnitCircle() * aimTrashhold;
                gun->DoFireToPosition(faction.get(), bullet, aim + Vector3(s.x, 0.0f, s.y), damage);
            }
        }
    }
    // The next volley needs a new sighting from LateUpdate, unless sight is ignored.
    isEnemyInSight = false;
    time = now + reloadTimeout;
}

}  // namespace gw
