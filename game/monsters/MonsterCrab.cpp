/*
 * Runs a guard crab as a small state machine: Idle watches the post, Fighting chases and attacks,
 * BackToPost walks home. Update runs one state per frame, and only while hp is above zero. Both
 * moving states go through MoveTowards, whose result tells them when to strike or to stop. A hit
 * breaks into any state through OnHit, which the damage event calls. Scene-clock timers space out
 * the attack and hit animations.
 */
#include "game/monsters/MonsterCrab.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace gw {

void MonsterCrab::Awake() {
    DamageReciever::Awake();
    spawnPos = transform().position();
    SetFaction(monsterFaction.get());
    if (!animator) animator = GetComponentInChildren<Animator>(true);
    if (!rb) rb = GetComponent<Rigidbody>();
    onDamageRecievedEvent.Subscribe([this] { OnHit(); });
}

void MonsterCrab::Start() {
    DamageReciever::Start();
    state_ = State::Idle;
}

void MonsterCrab::OnDisable() {
    DamageReciever::OnDisable();
    // A crab switched off in mid-chase is not at its post, so when shown again it walks back
    // before it rests.
    state_ = State::BackToPost;
    targetEnemy = nullptr;
}

void MonsterCrab::Update() {
    DamageReciever::Update();
    if (!(hp > 0.0f)) return;   // a dead crab does nothing
    switch (state_) {
        case State::Idle: Idle(); break;
        case State::Fighting: Fighting(); break;
        case State::BackToPost: BackToPost(); break;
    }
}

void MonsterCrab::SetWalk(bool walk, bool fight) {
    if (Animator* a = animator.get()) {
        a->SetBool("walk", walk);
        a->SetBool("stateFight", fight);
    }
}

// Pushes and turns the crab towards p on the horizontal plane. Arrival needs both range and
// facing: with reach 14, a target 12 units away but 30 degrees off the heading does not count
// until the turn, at man degrees per second, brings it under 10.
bool MonsterCrab::MoveTowards(const Vector3& p, float reach) {
    Vector3 d = p - transform().position();
    d.y = 0.0f;
    if (Rigidbody* body = rb.get()) body->AddForce(Vec::Normalized(d) * velocity);
    const float want = Mathf::Rad2Deg * std::atan2(d.x, d.z);
    const float yaw = Mathf::MoveTowardsAngle(transform().eulerAngles().y, want, man * Time::deltaTime());
    transform().SetRotation(Quat::Euler(0.0f, yaw, 0.0f));
    // On the spot (within a unit) there is no direction left to face: a crab back on its
    // post would otherwise chase its own heading round the post for ever.
    const float d2 = glm::dot(d, d);
    return d2 < reach * reach && (d2 < 1.0f || std::fabs(Mathf::DeltaAngle(yaw, want)) < 10.0f);
}

void MonsterCrab::Idle() {
    DamageReciever* e = FindNearestEnemy(spawnPos, faction());
    // Distance is measured from the post, not from the crab. With the default radii an enemy 30
    // units away does not wake it, yet one already being chased is kept up to 35, so the crab does
    // not flicker between states at one border.
    if (!e || Vec::HorizontalSqrDistance(e->transform().position(), spawnPos) >= agroRadius * agroRadius) return;
    targetEnemy = e;
    SetWalk(true, true);
    state_ = State::Fighting;
}

void MonsterCrab::Fighting() {
    DamageReciever* t = targetEnemy.get();
    if (t && t->isActiveAndEnabled() && t->IsAlive() &&
        Vec::HorizontalSqrDistance(t->transform().position(), spawnPos) <= guardRadius * guardRadius) {
        if (MoveTowards(t->transform().position(), damageRadius)) {
            const float now = Time::timeSinceLevelLoad();
            // The timer starts below zero, so the first attack needs no wait; one made at 10 s
            // allows the next after 13 s.
            if (attackTimer < now) {
                if (Animator* a = animator.get()) a->SetTrigger("attack");
                attackTimer = now + attackTimeout;
            }
        }
        return;
    }
    // An attack trigger not yet used by the animator would stay set and play on the way home.
    if (Animator* a = animator.get()) a->ResetTrigger("attack");
    targetEnemy = nullptr;
    state_ = State::BackToPost;
}

void MonsterCrab::BackToPost() {
    if (!MoveTowards(spawnPos, 1.0f)) {
        SetWalk(true, true);
        Idle();   // an enemy near the post makes it fight again
        return;
    }
    // Movement is by force, so without this the crab would slide on past its post.
    if (Rigidbody* body = rb.get()) body->ZeroVelocity();
    SetWalk(false, false);
    state_ = State::Idle;
}

void MonsterCrab::OnHit() {
    const float now = Time::timeSinceLevelLoad();
    if (takeDamageTimer < now) {
        if (Animator* a = animator.get()) a->SetTrigger("takeDamage");
        takeDamageTimer = now + takeDamageTimeout;
    }
    // The pause above limits only the animation; each hit makes the crab fight. The target is the
    // enemy nearest to the crab, and if there is none, the next Fighting step sends it home.
    state_ = State::Fighting;
    SetWalk(true, true);
    targetEnemy = FindNearestEnemy(transform().position(), faction());
}

}  // namespace gw
