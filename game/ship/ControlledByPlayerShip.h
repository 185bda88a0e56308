#pragma once
// ControlledByPlayerShip: hands the player's stick to the ship's movement every frame and
// sets the sails while the helm is held.
#include "engine/core/Math.h"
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
    void OnEnable() override;    // offers the stick to scripted play
    void OnDisable() override;
    void Update() override;

    // --- scripted play: a finger of its own on the stick ---
    bool HoldStick(float angle, float dist);       // angle in the stick's convention, dist 0..1
    void ReleaseStick();
    bool SailTo(Vector2 target, double elapsed);   // steer for (x, z); true when there or given up

private:
    bool scriptFingerDown_ = false;
    Vector2 scriptPoint_{0.0f};
    float heldAngle_ = 0.0f, heldDist_ = 0.0f;
};

}  // namespace gw
