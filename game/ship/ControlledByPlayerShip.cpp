#include "game/ship/ControlledByPlayerShip.h"

#include "engine/scene/GameObject.h"
#include "game/ship/ControlStick.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipMovement.h"

namespace gw {

void ControlledByPlayerShip::Awake() {
    if (!moveController) moveController = GetComponent<ShipMovement>();
}

void ControlledByPlayerShip::Update() {
    ControlStick* stick = control.get();
    ShipMovement* move = moveController.get();
    if (!stick || !move) return;
    move->SetInput(stick->inputInfo);
    if (Ship* ship = move->ship()) ship->ShowSails(stick->inputInfo.active);
}

}  // namespace gw
