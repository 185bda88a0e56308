/*
 * Steers a computer-driven ship through a pointer to the current state's function, which compares
 * distances and clock times and fills controlsInfo; ApplyShipControls then passes that on. Awake
 * finds the parts first, because OnEnable subscribes through them, and the first state is entered
 * two frames later. Being hit or firing switches to the attack from outside the state functions.
 * The states share two clock times, incomingDamageTimer for the end of a chase and
 * ignoreEnemiesAtTravelToSpawn for the way home.
 */
#include "game/ai/ControlledByAI.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipFire.h"
#include "game/islands/IslandCapturable.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipMovement.h"

namespace gw {
namespace {
float Now() { return Time::timeSinceLevelLoad(); }
}  // namespace

void ControlledByAI::Awake() {
    FindParts();
    // A random slot spreads the staggered searches of FindEnemy over different frames.
    searchSlot_ = Random::NextU32();
    StartRoutine(EnterFirstState());
}

void ControlledByAI::FindParts() {
    spawnPosition = transform().position();
    shipMovement = GetComponent<ShipMovement>();
    damageReciever = GetComponent<DamageReciever>();
    shipFire = GetComponent<ShipFire>();
    ship_ = GetComponent<Ship>();
}

Routine ControlledByAI::EnterFirstState() {
    co_await Wait::Frames(2);
    SwitchState(shipState, shipState != STATE_IDLE);
}

void ControlledByAI::OnEnable() {
    if (DamageReciever* r = damageReciever.get())
        damageToken_ = r->onDamageRecievedEvent.Subscribe([this] { OnDamageRecieved(); });
    if (ShipFire* f = shipFire.get()) firedToken_ = f->onFired.Subscribe([this] { OnFired(); });
}

void ControlledByAI::OnDisable() {
    if (DamageReciever* r = damageReciever.get()) r->onDamageRecievedEvent.Unsubscribe(damageToken_);
    if (ShipFire* f = shipFire.get()) f->onFired.Unsubscribe(firedToken_);
    damageToken_ = firedToken_ = 0;
}

Faction* ControlledByAI::GetFaction() const {
    if (ShipMovement* m = shipMovement.get())
        if (Ship* s = m->ship()) return s->faction.get();
    Ship* s = ship_.get();
    return s ? s->faction.get() : nullptr;
}

// Asking for the current state changes nothing, not even the sails. A real change drops the old
// command, so the ship gets an inactive one until a state function writes another.
void ControlledByAI::SwitchState(ShipState state, bool showSails) {
    if (state == currentState) return;
    controlsInfo.active = false;
    if (Ship* s = ship_.get()) s->ShowSails(showSails);
    currentState = state;
    switch (state) {
        case STATE_AGRESSIVE: fnState_ = &ControlledByAI::FnAgressive; break;
        case STATE_BACK_TO_RESPAWN: fnState_ = &ControlledByAI::FnBackToRespawn; break;
        default: fnState_ = &ControlledByAI::FnIdle; break;
    }
}

void ControlledByAI::CallState(DamageReciever* enemy) {
    if (fnState_) (this->*fnState_)(enemy);   // through the virtual slot
}

void ControlledByAI::ShipToSpawnPosition() {
    if (currentState != STATE_AGRESSIVE) return;
    ignoreEnemiesAtTravelToSpawn = Now() + kIgnoreOnWayHome;
    SwitchState(STATE_BACK_TO_RESPAWN, true);
}

// With _angleM 1 and _angleO -90, a direction along +x gives 0 - 90 = -90 while its yaw is 90: the
// result is the negated yaw, hence the minus signs where headings and steering angles meet.
float ControlledByAI::SteeringAngle(const Vector3& d) const {
    return _angleO + _angleM * std::atan2(d.z, d.x) * 57.29578f;
}

void ControlledByAI::CalculateControlsInfo(const Vector3& target) {
    const Vector3 d = Vec::Normalized(target - transform().position());
    controlsInfo.angle = SteeringAngle(d);
    const float yaw = Vec::Yaw(transform().forward());
    const float delta = std::fabs(Mathf::DeltaAngle(yaw, -controlsInfo.angle));
    // A target more than 60 degrees off the bow cuts dist: 60 gives 1, 120 gives 0.5, 180 gives 0.
    controlsInfo.dist = delta <= 60.0f ? 1.0f : 1.0f - (delta - 60.0f) / 120.0f;
    controlsInfo.active = true;
}

void ControlledByAI::ModifyTargetInsideIslandZone(Vector3& target) const {
    const Vector3 p = transform().position();
    IslandCapturable* island = nullptr;
    if (!IslandCapturable::IsPointInsideIslandColliderZone(p, &island) || !island) return;
    const Vector3 toTarget = target - p;
    const float length = glm::length(toTarget);
    // The length test comes first because the ray direction divides by it. With no island in
    // between, the target stays as it is.
    if (length <= 0.0f || !Physics::Raycast(p, toTarget / length, length, islandsLayerMask)) return;
    const Vector3 c = island->GetZoneCenter();
    const float r = island->zoneExternRadius;
    const Vector3 v = p - c;
    // With R = 100, a ship 70 from the centre aims at 200 on its own bearing, straight out; one at
    // 85 aims at the circle of 90.
    if (r > 0.0f && glm::length(v) / r < 0.8f) {
        target = c + Vec::Normalized(v) * (2.0f * r);
        return;
    }
    // Go round: 30 degrees ahead of the own bearing from the centre, on a circle of 0.9 R.
    const float bearing = Mathf::MoveTowardsAngle(Vec::Yaw(v), Vec::Yaw(target - c), 30.0f);
    target = c + Vec::FromYaw(bearing) * (0.9f * r);
}

void ControlledByAI::AttackTarget(DamageReciever& enemy) {
    const Vector3 p = transform().position();
    const Transform& et = enemy.transform();
    const Vector3 e = et.position();
    if (Vec::SqrDistance(e, p) > targetNormalOffset * targetNormalOffset) {
        Vector3 target = e;
        ModifyTargetInsideIslandZone(target);
        CalculateControlsInfo(target);
        return;
    }
    const float psi = et.eulerAngles().y;
    const Vector3 local = et.InverseTransformPoint(p);
    // h is a yaw. With the enemy on course 90 and this ship at local z 5, h = -90, the opposite
    // course, and the angle sent is 90.
    float h = local.z > -7.0f ? psi - 180.0f : psi;   // pass it broadside, or follow its course from astern
    if (std::fabs(local.z) < 12.0f && std::fabs(local.x) < 0.3f * targetNormalOffset) {
        // Almost on top of it: turn square away to the side the bow already points to.
        const Vector3 f = et.InverseTransformDirection(transform().forward());
        const float s = f.x >= 0.0f ? 1.0f : -1.0f;
        const Vector3 d = Vec::Normalized(et.TransformDirection(Vector3(s, f.y, 0.0f)));
        h = -SteeringAngle(d);
    }
    // Tested last, so that an enemy in an island's zone overrides both headings above.
    IslandCapturable* island = nullptr;
    if (IslandCapturable::IsPointInsideIslandColliderZone(e, &island) && island) {
        h = -SteeringAngle(Vec::Normalized(e - island->GetZoneCenter()));   // out along the line from the island
    }
    controlsInfo.angle = -h;
    controlsInfo.dist = 1.0f;
    controlsInfo.active = true;
}

void ControlledByAI::FnIdle(DamageReciever* enemy) {
    controlsInfo.active = false;
    if (enemy && Vec::SqrDistance(enemy->transform().position(), transform().position()) < agroRadius * agroRadius)
        SwitchState(STATE_AGRESSIVE, true);
}

void ControlledByAI::FnAgressive(DamageReciever* enemy) {
    const float now = Now();
    // A negative time means the chase has no end yet and gets 60 seconds; once the end has passed,
    // the ship is ordered home.
    if (incomingDamageTimer < 0.0f) {
        incomingDamageTimer = now + kFreshChase;
    } else if (incomingDamageTimer < now) {
        ShipToSpawnPosition();
        return;
    }
    // The factor multiplies the squared radius: 20 * 30 * 30 = 18000, so a chase holds out to
    // about 134 units.
    if (enemy && Vec::SqrDistance(enemy->transform().position(), transform().position()) <=
                     radiusAgressive * agroRadius * agroRadius) {
        AttackTarget(*enemy);
        return;
    }
    SwitchState(STATE_BACK_TO_RESPAWN, true);
}

void ControlledByAI::FnBackToRespawn(DamageReciever* enemy) {
    const Vector3 p = transform().position();
    if (ignoreEnemiesAtTravelToSpawn < Now() && enemy &&
        Vec::SqrDistance(enemy->transform().position(), p) < radiusWayback * agroRadius * agroRadius) {
        // Without this reset the old end time would cut the next chase short or end it at once.
        incomingDamageTimer = -1.0f;
        SwitchState(STATE_AGRESSIVE, true);
        return;
    }
    if (Vec::SqrDistance(p, spawnPosition) < 10.0f) {
        incomingDamageTimer = -1.0f;
        SwitchState(STATE_IDLE, false);
        return;
    }
    CalculateControlsInfo(spawnPosition);
}

// Replaces the end time rather than adding to it: a hit 10 seconds into a fresh chase moves its
// end from 60 to 40 seconds. It also overrides the ignore window, which only FnBackToRespawn
// reads.
void ControlledByAI::OnDamageRecieved() {
    incomingDamageTimer = Now() + agressiveNoDamageTimeout;
    SwitchState(STATE_AGRESSIVE, true);
}

void ControlledByAI::OnFired() {
    incomingDamageTimer = Now() + agressiveNoDamageTimeout;
    SwitchState(STATE_AGRESSIVE, true);
}

void ControlledByAI::ApplyShipControls() {
    if (ShipMovement* m = shipMovement.get()) m->SetInput(controlsInfo);
}

DamageReciever* ControlledByAI::FindEnemy() {
    const size_t n = DamageReciever::All().size();
    DamageReciever* remembered = enemy_.get();
    // Having no remembered enemy also forces a search, so a ship that finds none searches again at
    // its next call.
    bool search = n <= kSearchEveryFrameLimit || !remembered || !remembered->isActiveAndEnabled();
    if (!search) {
        // Rounds up: 41 receivers give a period of 2, 100 give 3. The 64-bit sum below keeps a
        // large random slot from wrapping.
        const auto period = static_cast<uint64_t>((n + kSearchEveryFrameLimit - 1) / kSearchEveryFrameLimit);
        search = (static_cast<uint64_t>(Time::frameCount()) + searchSlot_) % period == 0;
    }
    if (search) {
        remembered = DamageReciever::FindNearestEnemy(transform().position(), GetFaction());
        enemy_ = remembered;
    }
    return remembered;
}

}  // namespace gw
