/*
 * StartSwim switches the shark on, OnEnable draws its kind, and Update then runs on the timers
 * StartSwim has set. lifeTimer counts down to EndSwim; attackTimer counts down to a charge, and a
 * negative value marks one. Update steers towards target, an offset from the player's current
 * position, so the circling points travel with the ship. A visit ends through EndSwim, by reaching
 * the exit point or by a timeout, or at once through Vanish; these ways out raise onSwimmedAway
 * before switching the object off.
 */
#include "game/monsters/SharkMegaladone.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"
#include "game/monsters/SharkDamager.h"
#include "game/ship/ShipParams.h"

namespace gw {

namespace {
Vector3 RandomFlatDirection() {
    const Vector2 c = Random::OnUnitCircle();
    return Vector3(c.x, 0.0f, c.y);
}
}  // namespace

// Subtracts the weights from r until it runs out: with weights 1 and 3, r = 2.5 leaves 1.5 after
// the first and picks index 1. The distance test must match the one in KindsWeight, or r would be
// drawn for a different total than the one walked here.
int SharkMegaladone::PickKind(const std::vector<SharkType>& kinds, float r, float homeDistance) {
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i].minHomeDistance > homeDistance) continue;
        r -= kinds[i].prob;
        if (r <= 0.0f) return static_cast<int>(i);
    }
    // Reached when no kind qualifies at this distance, or when rounding leaves a little of r over;
    // -1 tells the caller the list is empty.
    return kinds.empty() ? -1 : 0;
}

float SharkMegaladone::KindsWeight(const std::vector<SharkType>& kinds, float homeDistance) {
    float total = 0.0f;
    for (const SharkType& k : kinds)
        if (k.minHomeDistance <= homeDistance) total += k.prob;
    return total;
}

GameObject* SharkMegaladone::Player() const {
    if (GameObject* p = player.get()) return p;
    return SceneInfo::player();
}

void SharkMegaladone::Awake() {
    DamageReciever::Awake();
    SetFaction(monsterFaction.get());
    if (!shipParams) shipParams = GetComponent<ShipParams>();
    hitToken_ = onDamageRecievedEvent.Subscribe([this] {
        isAgressive = true;
        lifeTimer = idleLifeTime;
    });
}

void SharkMegaladone::OnEnable() {
    DamageReciever::OnEnable();
    // A fresh kind each time it comes, among those that come as far out as the ship is.
    float homeDistance = 1e30f;
    // Without a player the distance stays at 1e30, so the minimum distances rule out practically
    // nothing.
    if (GameObject* pl = Player()) homeDistance = std::sqrt(Vec::HorizontalSqrDistance(pl->transform().position(), homePosition));
    const int i = PickKind(sharkTypes, Random::Range(0.0f, KindsWeight(sharkTypes, homeDistance)), homeDistance);
    // Points into sharkTypes itself, so the list must not be resized while a kind is in use.
    sharkType = i >= 0 ? &sharkTypes[static_cast<size_t>(i)] : nullptr;
    if (sharkType) {
        if (ShipParams* p = shipParams.get()) p->SetHelperParams(sharkType->shipLevelIndex * 5);
        if (MeshRenderer* r = sharkRenderer.get(); r && sharkType->material) r->material = sharkType->material;
        if (SharkDamager* d = sharkDamager.get()) d->SetDamage(sharkType->damage);
        transform().SetLocalScale(Vector3(sharkType->scaleMultiplier));
    }
    // Filled after the kind is applied, because the kind's ship level determines the hit points.
    hp = GetMaxHP();
    UpdateHPListeners(1.0f);
    onHPModified.Raise(1.0f);
    customToken_ = SceneInfo::onCustomEvent().Subscribe([this](const std::string& id, int32_t) {
        if (id == "parked") Vanish();
    });
    teleportToken_ = SceneInfo::onPlayerTeleported().Subscribe([this] { Vanish(); });
}

void SharkMegaladone::OnDisable() {
    DamageReciever::OnDisable();
    // OnEnable subscribes anew each time; without this a shark switched on again would handle each
    // event twice.
    SceneInfo::onCustomEvent().Unsubscribe(customToken_);
    SceneInfo::onPlayerTeleported().Unsubscribe(teleportToken_);
    customToken_ = teleportToken_ = 0;
    lifeTimer = -1.0f;
}

void SharkMegaladone::StartSwim() {
    if (Time::timeScale() <= 0.1f) return;
    GameObject* pl = Player();
    if (!pl) return;
    // Cancels a LeaveAfter still waiting from an earlier EndSwim, which would otherwise switch the
    // newly summoned shark off.
    if (gameObject().activeInHierarchy()) StopAllRoutines();
    gameObject().SetActive(true);
    const Transform& p = pl->transform();
    Vector3 at = p.position() + p.forward() * spawnRadius + RandomFlatDirection() * 5.0f;
    // Update turns the shark about the vertical axis and moves it along its facing, so it keeps
    // this height for the whole swim.
    at.y = p.position().y + flyHeight;
    transform().SetPosition(at);
    oldPos = at;
    // Facing the ship, so it swims in rather than away.
    Vector3 to = p.position() - at;
    transform().SetRotation(Quat::Euler(0.0f, Vec::Yaw(to), 0.0f));
    isAgressive = false;
    angularSpeed = man;
    attackTimer = attackTimeout;
    lifeTimer = idleLifeTime;
    attackAngle = 0.0f;
    if (Animator* a = animator.get()) a->SetBool("Attack", false);
    // Needs attackTimer already reset above: a value still negative would make it pick the ship
    // instead of a circling point.
    ChooseTarget();
    disableOnTargetReached = false;
}

// Also records where the ship is now. Update measures the ship's movement from that spot, so the
// reference is renewed with each point chosen.
void SharkMegaladone::ChooseTarget() {
    if (GameObject* pl = Player()) storedPlayersPos = pl->transform().position();
    if (attackTimer < 0.0f) {
        target = Vector3(0.0f);   // the ship itself
        return;
    }
    target = RandomFlatDirection() * targetRadius;
    target.y = flyHeight;
}

void SharkMegaladone::OnDamaged() {
    attackTimer = attackTimeout;
    if (Animator* a = animator.get()) a->SetBool("Attack", false);
    angularSpeed = man;
}

void SharkMegaladone::EndSwim() {
    GameObject* pl = Player();
    angularSpeed = 3.0f * man;
    disableOnTargetReached = true;
    const Vector3 fwd = pl ? pl->transform().forward() : Vec::Forward;
    // Behind the ship by 1.2 to 2.2 times spawnRadius, 60 to 110 units with the default 50, plus
    // 10 units of scatter.
    target = RandomFlatDirection() * 10.0f - fwd * spawnRadius * (1.2f + Random::Range(0.0f, 1.0f));
    target.y = flyHeight;
    // With the default 15 this is 2250 seconds, far beyond the 15-second departure, so a hit that
    // restarts lifeTimer on the way out does not lead to a new charge.
    attackTimer = 150.0f * attackTimeout;
    if (Animator* a = animator.get()) a->SetBool("Attack", false);
    if (gameObject().activeInHierarchy()) StartRoutine(LeaveAfter());
}

Routine SharkMegaladone::LeaveAfter() {
    co_await Wait::Seconds(15.0);
    onSwimmedAway.Raise();
    gameObject().SetActive(false);
}

void SharkMegaladone::Vanish() {
    if (!gameObject().activeInHierarchy()) return;
    StopAllRoutines();
    onSwimmedAway.Raise();
    gameObject().SetActive(false);
}

void SharkMegaladone::Update() {
    DamageReciever::Update();
    if (!(hp > 0.0f)) return;   // a dead megalodon swims no more; its death is bound in the content
    GameObject* pl = Player();
    if (!pl) return;
    const float dt = Time::deltaTime();
    if (lifeTimer >= 0.0f) {
        lifeTimer -= dt;
        if (lifeTimer < 0.0f) {
            EndSwim();
            lifeTimer = -1.0f;
        }
    }
    const Vector3 playerPos = pl->transform().position();
    if (lifeTimer >= 0.0f && attackTimer >= 0.0f) {
        // Until the shark is provoked, a ship farther than playersSafeRadius from the recorded
        // spot keeps putting the countdown back to its full length. Once it is aggressive, the
        // countdown runs on wherever the ship goes.
        if (!isAgressive && Vec::Distance(playerPos, storedPlayersPos) > playersSafeRadius) attackTimer = attackTimeout;
        attackTimer -= dt;
        attackAngle = 0.0f;
        // The charge begins with faster turning, the pitch and the animation. The steering point
        // changes later, when the current one is reached and ChooseTarget sees the negative timer.
        if (attackTimer < 0.0f) {
            attackAngle = -25.0f;
            angularSpeed = 3.0f * man;
            if (Animator* a = animator.get()) a->SetBool("Attack", true);
            onAttackStart.Raise();
        }
    }
    // Swim along its facing and turn towards the point it steers to.
    const Vector3 aim = playerPos + target;
    Vector3 pos = transform().position() + transform().forward() * (swimSpeed * dt);
    transform().SetPosition(pos);
    const Vector3 d = aim - pos;
    const float yaw = Mathf::MoveTowardsAngle(transform().eulerAngles().y, Mathf::Rad2Deg * std::atan2(d.x, d.z),
                                              angularSpeed * dt);
    transform().SetRotation(Quat::Euler(0.0f, yaw, 0.0f));
    if (GameObject* m = sharkModel.get()) {
        Vector3 e = m->transform().localEulerAngles();
        // Angles are read as 0 to 360, so 335 becomes -25; without this the model would pitch the
        // long way round to a negative attackAngle.
        float pitch = e.x > 180.0f ? e.x - 360.0f : e.x;
        pitch = Mathf::MoveTowards(pitch, attackAngle, 10.0f * dt);
        m->transform().SetLocalEulerAngles(Vector3(pitch, e.y, e.z));
    }
    // Compared squared: a point counts as reached within 5 units.
    if (Vec::SqrDistance(pos, aim) < 25.0f) {
        if (disableOnTargetReached) {
            onSwimmedAway.Raise();
            gameObject().SetActive(false);
        } else {
            ChooseTarget();
        }
    }
}

}  // namespace gw
