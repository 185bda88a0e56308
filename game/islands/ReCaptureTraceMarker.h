#pragma once
// ReCaptureTraceMarker: the arrow around the player's ship that points at the raid's
// target (first the island, then the raider) and hides once the target is near.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;
class Transform;

class ReCaptureTraceMarker : public Component {
public:
    Ref<GameObject> arrowObject;            // the visible arrow, may be null
    float clearMarkerMinDistance = 30.0f;   // closer than this the arrow hides
    float angleMultiplier = 1.0f;           // yaw = angleOffset + angleMultiplier × atan2(dz, dx) degrees
    float angleOffset = 0.0f;               // -1 and 90 point along the engine's yaw convention
    Ref<GameObject> target;                 // object followed, may be null
    bool isMarkerVisible = true;

    void SetTarget(Transform* t);           // follow it and show the arrow
    void LateUpdate() override;
};

}  // namespace gw
