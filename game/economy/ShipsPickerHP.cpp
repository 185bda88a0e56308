/*
 * Follows a touching collider to its collector, that collector's ship and the ship's
 * DamageReciever; if a link is missing, the touch ends with no repair, popup or onPick.
 */
#include "game/economy/ShipsPickerHP.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayersResources.h"
#include "game/economy/ShipPickerReciever.h"
#include "game/ship/Ship.h"

namespace gw {

void ShipsPickerHP::OnTriggerEnter(Collider& other) {
    if (!isActiveAndEnabled()) return;
    ShipPickerReciever* c = FindPickerReciever(other);
    if (!c) return;
    Ship* ship = c->ship.get();
    DamageReciever* d = ship ? ship->GetComponent<DamageReciever>() : nullptr;
    if (!d) return;
    d->AddHPRelative(hpAmount);
    // An empty icon skips only the popup; onPick is still raised.
    if (!hpIcon.empty()) c->ShowPopupLine(25, ShipPickerReciever::kRepairColor, hpIcon);
    onPick.Raise();
}

}  // namespace gw
