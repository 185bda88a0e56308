#pragma once
// ControlledByPlayerShip: hands the player's stick to the ship's movement every frame and
// sets the sails while the helm is held.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class ControlStick;
class ShipMovement;

class ControlledByPlayerShip : public Component {
public:
    Ref<ControlStick> control;          // may be null
    Ref<ShipMovement> moveController;   // null: the ShipMovement on this object

    void Awake() override;
    void Update() override;
};

}  // namespace gw
