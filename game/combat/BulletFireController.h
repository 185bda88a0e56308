#pragma once
// BulletFireController: a fire burning on a hit receiver. It deals its damage left evenly
// over its time left, on game time (nothing while the game is paused), and removes its
// whole object when done. A second fire ball adds to the same fire.
#include "engine/scene/Component.h"

namespace gw {

class DamageReciever;

class BulletFireController : public Component {
public:
    Ref<DamageReciever> damageReciever;
    float time = -1.0f;            // seconds left
    float damageLeft = 0.0f;
    float damagePerSecond = 0.0f;

    void Init(DamageReciever* target, float damage, float timeout);
    void AddDamage(float damage, float timeout);
    void StopFire();               // remove the fire (its whole object)

    void Update() override;
};

}  // namespace gw
