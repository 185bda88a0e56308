/*
 * Burns a receiver down in small steps. Init sets the damage, time and rate, AddDamage merges
 * another fire into them, and Update spends them until either runs out.
 */
#include "game/combat/BulletFireController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/ship/Ship.h"

namespace gw {

void BulletFireController::Init(DamageReciever* target, float d, float t) {
    damageReciever = target;
    // A repeated Init keeps the first subscription, so only one token needs releasing.
    if (Ship* ship = target ? target->GetComponent<Ship>() : nullptr; ship && !shipToken_) {
        ship_ = ship;
        shipToken_ = ship->onShipChanged.Subscribe([this](Ship*, const ShipInfo*) { StopFire(); });
    }
    time = t;
    damageLeft = d;
    damagePerSecond = t > 0.0f ? d / t : 0.0f;
}

void BulletFireController::AddDamage(float d, float t) {
    time = std::max(time, t);
    damageLeft += d;
    // Spreads the sum over the longer time: 10 left over 2 s plus 20 over 5 s gives 30 / 5 = 6 per
    // second.
    damagePerSecond = time > 0.0f ? damageLeft / time : 0.0f;
}

void BulletFireController::StopFire() { Destroy(&gameObject()); }

void BulletFireController::OnDestroy() {
    if (ship_ && shipToken_) ship_->onShipChanged.Unsubscribe(shipToken_);
    shipToken_ = 0;
}

void BulletFireController::Update() {
    if (Time::timeScale() < 0.1f || gameObject().isDestroying()) return;
    // The negated tests also end the fire on a NaN.
    if (!(time > 0.0f) || !(damageLeft > 0.0f)) {
        StopFire();
        return;
    }
    const float dt = Time::deltaTime();
    const float d = damagePerSecond * dt;
    if (damageReciever) damageReciever->RecieveDamage(d, true);
    damageLeft -= d;
    time -= dt;
}

}  // namespace gw
