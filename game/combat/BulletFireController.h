#pragma once
// BulletFireController: a fire burning on a hit receiver. It deals its damage left evenly
// over its time left, on game time (nothing while the game is paused), and removes its
// whole object when done. A second fire ball adds to the same fire. A new model of the
// burning ship (a respawn or an upgrade) puts the fire out.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class DamageReciever;
class Ship;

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
    void OnDestroy() override;

private:
    Ref<Ship> ship_;
    EventToken shipToken_ = 0;
};

}  // namespace gw
