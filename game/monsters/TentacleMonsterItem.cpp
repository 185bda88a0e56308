/*
 * Runs one part of the monster, a tentacle or the head. While switched to striking, a routine
 * turns the part towards the nearest enemy, or else the player, and triggers its attack animation
 * within range. Cannonballs that hit the part are passed on to the monster, so the parts share its
 * hit points.
 */
#include "game/monsters/TentacleMonsterItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/ai/FactionsRelations.h"
#include "game/combat/ShipCannonBullet.h"
#include "game/core/SceneInfo.h"
#include "game/monsters/TentacleMonster.h"

namespace gw {

void TentacleMonsterItem::Awake() {
    animator = GetComponent<Animator>();
    // Read from the monster's editor field, so it does not depend on the monster's Start having
    // set the receiver's faction.
    if (TentacleMonster* m = monster.get()) faction = m->monsterFaction;
}

// Switches the striking, not the game object. The old routine is stopped first, so repeated calls
// cannot leave two of them turning the same part.
void TentacleMonsterItem::SetActive(bool active) {
    if (strike_) StopRoutine(strike_);
    strike_ = {};
    if (active && gameObject().activeInHierarchy()) strike_ = StartRoutine(Strike());
}

void TentacleMonsterItem::ShowTrail(bool show) {
    ParticleSystem* ps = psTrail.get();
    if (!ps) return;
    if (show) ps->Play();
    else ps->Stop();
}

void TentacleMonsterItem::SetHeight(float y) {
    Vector3 p = transform().localPosition();
    p.y = y;
    transform().SetLocalPosition(p);
}

Routine TentacleMonsterItem::Strike() {
    co_await Wait::Frames(2);
    for (;;) {
        Vector3 target;
        if (DamageReciever* enemy = DamageReciever::FindNearestEnemy(transform().position(), faction.get())) {
            target = enemy->transform().position();
        } else if (GameObject* player = SceneInfo::player()) {
            target = player->transform().position();
        } else {
            // Without this wait the loop would spin forever inside one frame when there is nobody
            // to aim at.
            co_await Wait::Frame();
            continue;
        }
        const Vector3 d = target - transform().position();
        const float want = Mathf::Rad2Deg * std::atan2(d.x, d.z);
        const float yaw = Mathf::MoveTowardsAngle(transform().eulerAngles().y, want, angularSpeed * Time::deltaTime());
        transform().SetRotation(Quat::Euler(0.0f, yaw, 0.0f));
        const float now = Time::timeSinceLevelLoad();
        // Range and cooldown decide, not the facing, so an attack can start while the part is
        // still turning.
        if (attackTimer < now && glm::dot(d, d) < attackDist * attackDist) {
            if (Animator* a = animator.get(); a && !attackTrigger.empty()) a->SetTrigger(attackTrigger);
            attackTimer = now + attackTimeout;
        }
        co_await Wait::Frame();
    }
}

void TentacleMonsterItem::OnTriggerEnter(Collider& other) {
    ShipCannonBullet* ball = other.GetComponent<ShipCannonBullet>();
    // The ball's component may sit on the rigidbody's object rather than on the collider that
    // touched.
    if (!ball && other.attachedRigidbody()) ball = other.attachedRigidbody()->GetComponent<ShipCannonBullet>();
    if (!ball || !ball->enabled() || ball->spent()) return;
    // A ball from a faction that is not hostile is left untouched and flies on.
    if (!FactionsRelations::IsEnemy(faction.get(), ball->faction())) return;
    const float now = Time::timeSinceLevelLoad();
    // The timeout limits the flinch animation; damage is still passed on for a ball that arrives
    // within it.
    if (takeDamageTimer < now) {
        takeDamageTimer = now + takeDamageAnimationTimeout;
        if (Animator* a = animator.get()) a->SetTrigger(takeDamageTrigger);
    }
    if (TentacleMonster* m = monster.get()) ball->ProcessDamage(*m);
    ball->Explode();
    ball->DestroyBullet();
}

}  // namespace gw
