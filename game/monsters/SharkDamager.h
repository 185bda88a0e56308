#pragma once
// SharkDamager: the megalodon's bite. Whatever receiver it touches (but the megalodon
// itself) takes `damage`, reduced by its protection, and is shoved away from the jaws.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class Collider;
class DamageReciever;

class SharkDamager : public Component {
public:
    float damage = 25.0f;
    float pushForce = 1500.0f;                 // shove along the horizontal line from the bite
    Ref<DamageReciever> ownerDmgReciever;      // never bitten by itself
    Action onDamaged;                          // after each bite

    void SetDamage(float d) { damage = d; }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gw
