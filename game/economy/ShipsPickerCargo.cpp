/*
 * Credits the fixed amount when a collider with a collector enters, then raises onPick, so
 * listeners run after the stock was changed.
 */
#include "game/economy/ShipsPickerCargo.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayersResources.h"
#include "game/economy/ShipPickerReciever.h"
#include "game/ship/Ship.h"

namespace gw {

void ShipsPickerCargo::OnTriggerEnter(Collider& other) {
    if (!FindPickerReciever(other)) return;
    PlayersResources::Add(resource, amount);
    onPick.Raise();
}

}  // namespace gw
