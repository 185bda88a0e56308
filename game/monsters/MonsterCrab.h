#pragma once
// MonsterCrab: a giant crab guarding a rock zone's treasure, a damage receiver. It wakes
// when an enemy comes near its post, walks up to it and attacks (the claws' damagers do
// the hurt), gives up a target that leads it too far from its post and walks back, and
// turns on whoever hits it.
#include <functional>

#include "game/combat/DamageReciever.h"

namespace gw {

class Animator;
class Rigidbody;

class MonsterCrab : public DamageReciever {
public:
    // --- editor fields ---
    Ref<Faction> monsterFaction;        // becomes the receiver's faction when created
    float protection = 10.0f;
    float agroRadius = 25.0f;           // an enemy this near its post wakes it
    float guardRadius = 35.0f;          // it gives up a target farther than this from its post
    float damageRadius = 14.0f;         // reach of its attack
    float attackTimeout = 3.0f;         // seconds between attacks
    float takeDamageTimeout = 3.0f;     // shortest time between two hit animations
    float velocity = 10.0f;             // force towards where it goes, every frame
    float man = 120.0f;                 // turning speed, degrees per second

    // --- state ---
    Ref<Animator> animator;             // bools "stateFight", "walk"; triggers "attack", "takeDamage"
    Vector3 spawnPos{0.0f};             // its post
    Ref<Rigidbody> rb;
    float attackTimer = -1.0f;          // scene clock: end of the attack pause
    float takeDamageTimer = -1.0f;      // scene clock: end of the hit-animation pause
    Ref<DamageReciever> targetEnemy;

    enum class State { Idle, Fighting, BackToPost };
    State state() const { return state_; }

    float FnDefaultProtection() override { return protection; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Idle();
    void Fighting();
    void BackToPost();
    void OnHit();
    bool MoveTowards(const Vector3& p, float reach);   // true when arrived
    void SetWalk(bool walk, bool fight);
    State state_ = State::Idle;
};

}  // namespace gw
