#pragma once
// PathMarkerRotation: the arrow near the player's ship that points at the trace target
// (the route chosen on the world map). It is shown exactly while a trace exists, and it
// clears the trace for everyone when the ship arrives within clearMarkerMinDistance.
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;

class PathMarkerRotation : public Component {
public:
    Ref<GameObject> arrowObject;              // the visible arrow
    float clearMarkerMinDistance = 100.0f;    // world units; nearer than this is arrival
    float angleMultiplier = 1.0f;             // adapt atan2(dz, dx) in degrees to the arrow model
    float angleOffset = 0.0f;
    std::optional<Vector3> target;            // learnt from trace notifications only

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnTraceChanged(const std::optional<Vector3>& position);

private:
    EventToken token_ = 0;
};

}  // namespace gw
