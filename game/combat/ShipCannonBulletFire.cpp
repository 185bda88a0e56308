/*
 * Splits one protected hit into a part dealt at once and a part that burns. With the default
 * shares, a protected 40 gives 10 now and 20 over the timeout; the remaining 10 is not dealt.
 */
#include "game/combat/ShipCannonBulletFire.h"

#include "engine/scene/GameObject.h"
#include "game/combat/BulletFireController.h"
#include "game/combat/DamageReciever.h"

namespace gw {

void ShipCannonBulletFire::ProcessDamage(DamageReciever& receiver) {
    const float m = receiver.CalcHPMod(damage);   // protection applies once, to the whole
    receiver.RecieveDamage(m * damageInstant, true);
    GameObject& target = receiver.gameObject();
    // A fire already on the target takes the new share. One that is being destroyed is passed
    // over, and the hit starts its own.
    if (auto* fire = target.GetComponentInChildren<BulletFireController>(true); fire && !fire->gameObject().isDestroying()) {
        fire->AddDamage(m * damageDelayed, timeout);
        return;
    }
    GameObject* go = nullptr;
    if (controllerTemplate && controllerTemplate->valid()) go = Instantiate(*controllerTemplate, &target.transform());
    if (!go) {
        go = GameObject::Create("Fire", &target.transform());
        go->transform().SetLocalPosition(Vec::Zero);
    }
    auto* c = go->GetComponent<BulletFireController>();
    if (!c) c = go->AddComponent<BulletFireController>();
    c->Init(&receiver, m * damageDelayed, timeout);
}

}  // namespace gw
