#pragma once
// ShipMovement: turns the ship toward the helm's heading, pushes it forward with a force
// proportional to its speed figure, heels the model while turning and keeps the ship
// inside the world border. Its controller calls SetInput once per frame.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class ControlsInfo;
class Rigidbody;
class Ship;

class ShipMovement : public Component {
public:
    Ref<Rigidbody> rb;                 // null: the Rigidbody on this object
    float speed = 10.0f;               // without ShipParams
    float angularSpeed = 120.0f;       // degrees per second, without ShipParams
    float maxShipXAngle = 30.0f;       // heel while turning, degrees
    float angularXSpeed = 10.0f;       // how fast the heel changes, degrees per second
    float turnRateScale = 1.0f;        // scene data: scales the turning speed of the ship's parameters
    std::function<float()> fnSpeed;
    std::function<float()> fnAngularSpeed;
    bool isMovementBlocked = false;

    void Awake() override;

    void SetInput(const ControlsInfo& controls);   // once per frame
    void BlockMovement() { isMovementBlocked = true; }
    void UnblockMovement() { isMovementBlocked = false; }
    void SetShipRandomRotation();                  // a random list of the model, heading kept

    Ship* ship() const { return ship_.get(); }     // may be null
    float tilt() const { return tilt_; }           // the model's current heel, degrees

private:
    void ApplyModelRotation();
    Ref<Ship> ship_;
    float tilt_ = 0.0f;                // heel about the model's length axis
    float pitch_ = 0.0f;               // only set by SetShipRandomRotation
};

}  // namespace gw
