/*
 * Swaps a sail's two looks, skipping a state that is not set.
 */
#include "game/ship/ShipSail.h"

#include "engine/scene/GameObject.h"

namespace gw {

void ShipSail::Show(bool opened) {
    if (GameObject* o = stateOpened.get()) o->SetActive(opened);
    if (GameObject* c = stateClosed.get()) c->SetActive(!opened);
}

}  // namespace gw
