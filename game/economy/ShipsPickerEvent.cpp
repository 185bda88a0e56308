/*
 * Turns trigger contacts into enter and exit events for collectors that allow them. Both trigger
 * handlers apply the same filter, and isInsideZone records whether an exit is still owed.
 */
#include "game/economy/ShipsPickerEvent.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayersResources.h"
#include "game/economy/ShipPickerReciever.h"
#include "game/ship/Ship.h"

namespace gw {

void ShipsPickerEvent::OnZoneEnter() {
    // Raised before the flag changes, so listeners still read the previous isInsideZone.
    onPick.Raise();
    isInsideZone = true;
}

void ShipsPickerEvent::OnZoneExit() {
    onPickExit.Raise();
    isInsideZone = false;
}

void ShipsPickerEvent::OnTriggerEnter(Collider& other) {
    if (!isActiveAndEnabled()) return;
    ShipPickerReciever* c = FindPickerReciever(other);
    if (!c || !c->IsEventsAllowed()) return;
    OnZoneEnter();
}

void ShipsPickerEvent::OnTriggerExit(Collider& other) {
    if (!isActiveAndEnabled()) return;
    ShipPickerReciever* c = FindPickerReciever(other);
    if (!c || !c->IsEventsAllowed()) return;
    OnZoneExit();
}

void ShipsPickerEvent::OnDisable() {
    // Exits are ignored while disabled, so an open visit is closed here.
    if (isInsideZone) OnZoneExit();
}

}  // namespace gw
