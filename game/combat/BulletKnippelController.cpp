/*
 * Holds a ship still for a set time. Init follows the ship's model changes and starts StopRoutine,
 * which blocks, waits and restores. Whichever ends first, the wait or the model, unsubscribes and
 * destroys the component.
 */
#include "game/combat/BulletKnippelController.h"

#include "engine/scene/GameObject.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipMovement.h"

namespace gw {

void BulletKnippelController::Init(float timeout) {
    if (Ship* ship = GetComponent<Ship>()) {
        ship_ = ship;
        shipToken_ = ship->onShipChanged.Subscribe([this](Ship*, const ShipInfo*) {
            Unfollow();
            // The component goes before the routine's wait is over, so the block has to be lifted
            // here.
            if (ShipMovement* m = GetComponent<ShipMovement>()) m->UnblockMovement();
            stopping_ = false;
            Destroy(this);
        });
    }
    StartRoutine(StopRoutine(timeout));
}

Routine BulletKnippelController::StopRoutine(float timeout) {
    stopping_ = true;
    if (ShipMovement* m = GetComponent<ShipMovement>()) m->BlockMovement();
    if (Ship* s = GetComponent<Ship>()) s->ShowSailsForced(false);
    co_await Wait::Seconds(timeout);
    if (ShipMovement* m = GetComponent<ShipMovement>()) m->UnblockMovement();
    if (Ship* s = GetComponent<Ship>()) s->ShowSailsForced(true);
    stopping_ = false;
    Unfollow();
    Destroy(this);
}

void BulletKnippelController::Unfollow() {
    if (ship_ && shipToken_) ship_->onShipChanged.Unsubscribe(shipToken_);
    // Clearing the token makes a second call harmless, as when OnDestroy follows the routine's
    // end.
    shipToken_ = 0;
}

void BulletKnippelController::OnDestroy() { Unfollow(); }

}  // namespace gw
