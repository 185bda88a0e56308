/*
 * Turns a trigger contact into damage, a particle burst and a sound, leaving out the monster that
 * owns the volume.
 */
#include "game/monsters/MonsterDamager.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/environment/SoundsManager.h"

namespace gw {

DamageReciever* ReceiverOf(Collider& other) {
    if (auto* r = other.gameObject().GetComponent<DamageReciever>()) return r;
    // Colliders on child objects often carry no receiver themselves, so the body they belong to is
    // asked next.
    if (Rigidbody* rb = other.attachedRigidbody()) return rb->gameObject().GetComponent<DamageReciever>();
    return nullptr;
}

void MonsterDamager::OnTriggerEnter(Collider& other) {
    DamageReciever* r = ReceiverOf(other);
    if (!r || r == ownerDmgReciever.get()) return;
    r->RecieveDamage(damage);
    ++hits;
    if (ParticleSystem* ps = psDamaged.get()) ps->Play();
    const float now = Time::timeSinceLevelLoad();
    // Only the sound is rationed: after one at 5 s the next can come after 5.5 s, while damage and
    // particles come with every contact.
    if (clipTimer < now) {
        if (SoundsManager* m = SoundsManager::manager(); m && clipDamaged) m->PlayOnce(clipDamaged);
        clipTimer = now + clipTimeout;
    }
}

}  // namespace gw
