#pragma once
// CameraFollow3D: keeps the sea camera at a fixed offset from the player's ship, its
// heading following the ship's slowly so that the view swings round behind it.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;

class CameraFollow3D : public Component {
public:
    Ref<GameObject> target;             // null: the camera stays where it is
    Vector3 offset{0.0f, 30.0f, -40.0f};   // from the target, in the frame of the camera's heading
    float rotation_speed = 1.0f;        // degrees per second the heading may follow
    Vector3 shakeOffset{0.0f};

    void Start() override;
    void LateUpdate() override;

    void SetTarget(GameObject* t) { target = t; }
    void ResetCamera();                 // jump behind the target at once
    void ResetCameraNoRotation();       // jump to the offset at heading 0

private:
    void Follow(float maxDegrees);
    void Place(float heading, bool withShake);
};

}  // namespace gw
