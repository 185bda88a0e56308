/*
 * Turns a trigger contact into damage, then a shove, then onDamaged, which is raised even when the
 * target has no body to push.
 */
#include "game/monsters/SharkDamager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/monsters/MonsterDamager.h"

namespace gw {

void SharkDamager::OnTriggerEnter(Collider& other) {
    DamageReciever* r = ReceiverOf(other);
    if (!r || r == ownerDmgReciever.get()) return;
    r->RecieveDamage(damage);
    Rigidbody* body = other.attachedRigidbody();
    if (!body) body = other.gameObject().GetComponent<Rigidbody>();
    if (body) {
        Vector3 away = body->transform().position() - transform().position();
        // Flattened before normalizing, so a difference in height takes nothing from pushForce.
        away.y = 0.0f;
        body->AddForce(Vec::Normalized(away) * pushForce);
    }
    onDamaged.Raise();
}

}  // namespace gw
