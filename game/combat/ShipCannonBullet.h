#pragma once
// ShipCannonBullet: a cannon ball on a fixed arc from the gun to its target point. It hits
// a hostile receiver's trigger it passes through (the receiver decides), bursts on island
// triggers and splashes where the arc meets the water. A projectile is spent once: after
// DestroyBullet it is disabled, its ball hidden, and its object lingers 2 s for the trail.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/ai/Faction.h"

namespace gw {

class DamageReciever;
class Collider;
struct Collision;

class ShipCannonBullet : public Component {
public:
    // --- authored fields ---
    uint32_t islandsMask = 0;           // layers of island triggers
    float flyHeightMin = 2.0f;          // arc height of short flights ...
    float flyHeightMax = 5.0f;          // ... and of long ones
    float flySpeed = 10.0f;             // horizontal units per second
    const Template* waterSplashTemplate = nullptr;   // may be null
    std::string waterSplashClip;        // sound names; empty: none
    std::string fireClip;
    const Template* explosionTemplate = nullptr;     // may be null
    std::string explosionClip;
    bool useUnscaledTime = false;
    Ref<GameObject> bulletObject;       // the visible ball
    bool delayedDestroyOnLand = false;
    bool doCamShake = false;

    // --- state ---
    float damage = 10.0f;
    Vector3 from{0.0f}, target{0.0f};
    float time = 0.0f;                  // 0 at launch, 1 above the target
    float flyTimeout = 1.0f;            // seconds
    float flyHeight = 1.0f;

    Faction* faction() const { return faction_.get(); }

    void Init(const Vector3& from, const Vector3& target, float damage, Faction* faction);
    virtual void ProcessDamage(DamageReciever& receiver);   // plain ball: protected damage
    virtual void DestroyBullet();                           // spend it (once)
    void Explode();                                         // burst effect and sound
    void ExplodeWater();                                    // splash effect and sound
    bool spent() const { return spent_; }

    Vector3 PositionAt(float t) const;                      // the arc

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Effect(const Template* effect, const std::string& clip, int kind);
    Ref<Faction> faction_;
    bool spent_ = false;
};

}  // namespace gw
