/*
 * Flies a projectile along a parabola and ends it on the water or on an island. Init must run
 * before the first Update, since it sets the path and the flight time that Update divides by. From
 * then on time is a fraction of the flight, not seconds. Both endings play their effect first and
 * then retire the bullet, with spent_ marking it as done.
 */
#include "game/combat/ShipCannonBullet.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/combat/CombatEffects.h"
#include "game/combat/DamageReciever.h"

namespace gw {

void ShipCannonBullet::Init(const Vector3& from_, const Vector3& target_, float damage_, Faction* f) {
    damage = damage_;
    from = from_;
    target = target_;
    faction_ = f;
    time = 0.0f;
    const float dx = target.x - from.x, dz = target.z - from.z;
    const float dist = std::sqrt(dx * dx + dz * dz);
    // A shot at its own feet still takes a frame to land rather than dividing by zero.
    flyTimeout = flySpeed > 0.0f ? dist / flySpeed : 0.0f;
    if (flyTimeout < 1e-3f) flyTimeout = 1e-3f;
    // The arc grows with flights between 1 and 2 seconds: 30 units at speed 20 take 1.5 s, which
    // gives the height midway between the minimum and maximum.
    flyHeight = flyHeightMin + (flyHeightMax - flyHeightMin) * Mathf::Clamp(flyTimeout - 1.0f, 0.0f, 1.0f);
    CombatEffects::PlaySound(fireClip, CombatEffects::FCT_FIRE);
}

Vector3 ShipCannonBullet::PositionAt(float t) const {
    const float h = flyHeight;
    // For a target at height 0 this makes y = from.y + 4h * t * (1 - t), which peaks h above the
    // start at t = 0.5.
    const float b = 2.0f * target.y - 4.0f * h;
    return {from.x + (target.x - from.x) * t, from.y + b * t * t + (target.y - b) * t,
            from.z + (target.z - from.z) * t};
}

void ShipCannonBullet::Update() {
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    time += dt / flyTimeout;
    Vector3 p = PositionAt(time);
    // Height alone ends the flight; time is not capped at 1.
    if (p.y <= 0.0f) {
        p.y = 0.0f;
        // The splash spawns at the transform's position, so the bullet is moved to the water
        // first.
        transform().SetPosition(p);
        ExplodeWater();
        if (delayedDestroyOnLand) DestroyBullet();
        else {
            SetEnabled(false);
            spent_ = true;
            Destroy(&gameObject());
        }
        return;
    }
    transform().SetPosition(p);
}

void ShipCannonBullet::Effect(const Template* effect, const std::string& clip, int kind) {
    CombatEffects::PlaySound(clip, kind);
    if (effect && effect->valid()) {
        GameObject* fx = Instantiate(*effect, transform().position(), Quat::Identity());
        if (fx) Destroy(fx, 2.0f);
    }
}

void ShipCannonBullet::ExplodeWater() { Effect(waterSplashTemplate, waterSplashClip, CombatEffects::FCT_WATER); }
void ShipCannonBullet::Explode() { Effect(explosionTemplate, explosionClip, CombatEffects::FCT_EXPLOSION); }

void ShipCannonBullet::DestroyBullet() {
    // Works only once and only while enabled, so callers must not disable the bullet beforehand.
    if (!enabled() || spent_) return;
    spent_ = true;
    SetEnabled(false);
    if (bulletObject) bulletObject->SetActive(false);
    if (doCamShake) CombatEffects::CameraShake();
    Destroy(&gameObject(), 2.0f);
}

void ShipCannonBullet::ProcessDamage(DamageReciever& receiver) { receiver.RecieveDamage(damage, false); }

void ShipCannonBullet::OnTriggerEnter(Collider& other) {
    if (spent_ || !islandsMask) return;
    // Tests the bit of the other object's layer: layer 9 needs 512 in the mask. The & 31 keeps the
    // shift below the 32-bit width.
    if ((islandsMask >> (static_cast<uint32_t>(other.gameObject().layer()) & 31u)) & 1u) {
        Explode();
        DestroyBullet();
    }
}

}  // namespace gw
