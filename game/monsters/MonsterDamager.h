#pragma once
// MonsterDamager: the hurting volume of a monster's claw, tentacle tip or body: whatever
// receiver touches it (but its own monster) takes `damage`, reduced by its protection. No
// faction test is made: a swung claw hurts friend and foe alike.
#include <memory>

#include "engine/scene/Component.h"

namespace gw {

class AudioClip;
class Collider;
class DamageReciever;
class ParticleSystem;

class MonsterDamager : public Component {
public:
    float damage = 10.0f;
    Ref<DamageReciever> ownerDmgReciever;          // never hurt by its own damager
    Ref<ParticleSystem> psDamaged;                 // played on each hit, may be null
    std::shared_ptr<AudioClip> clipDamaged;        // played through the sound manager, may be null
    float clipTimeout = 0.5f;                      // shortest time between two sounds
    float clipTimer = -1.0f;                       // scene clock: end of the sound pause
    int hits = 0;                                  // receivers hurt so far (scripts and tests)

    void OnTriggerEnter(Collider& other) override;
};

// The damage receiver on a collider's object or on its body's object; may be null.
DamageReciever* ReceiverOf(Collider& other);

}  // namespace gw
