#pragma once
// TentacleMonsterItem: one tentacle or the head of the tentacle monster. While active it
// turns towards the nearest enemy (or the player's ship) and strikes with its attack
// animation when within reach; the hurt is dealt by the damager the animation swings
// into the target. Cannon balls hostile to it pass their damage on to the body.
#include <string>

#include "engine/scene/Component.h"
#include "game/ai/Faction.h"

namespace gw {

class Animator;
class Collider;
class ParticleSystem;
class TentacleMonster;

class TentacleMonsterItem : public Component {
public:
    // --- editor fields ---
    Ref<TentacleMonster> monster;                  // the body
    Ref<ParticleSystem> psTrail;                   // wake trail, may be null
    std::string takeDamageTrigger = "Take Damage";
    float takeDamageAnimationTimeout = 2.0f;       // shortest time between two hit animations
    float angularSpeed = 90.0f;                    // degrees per second
    float attackDist = 25.0f;                      // reach of a strike
    std::string attackTrigger;                     // animation trigger of a strike
    float attackTimeout = 3.0f;                    // seconds between strikes

    // --- state ---
    Ref<Animator> animator;                        // found on the same object when created
    Ref<Faction> faction;                          // the body's monsterFaction, taken when created
    float takeDamageTimer = -1.0f;                 // scene clock: end of the hit-animation pause
    float attackTimer = -1.0f;                     // scene clock: end of the strike pause

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    void SetActive(bool active);                   // stop the strike routine; start it anew when active
    bool isActive() const { return static_cast<bool>(strike_); }
    void ShowTrail(bool show);                     // start the wake, or let it run out
    Animator* GetAnimator() const { return animator.get(); }
    void SetHeight(float localY);                  // local y, keeping x and z

private:
    Routine Strike();
    RoutineHandle strike_;
};

}  // namespace gw
