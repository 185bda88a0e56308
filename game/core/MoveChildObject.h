#pragma once
// MoveChildObject: makes a detached object follow this one: every frame childObject takes
// this object's world position and rotation.
#include "engine/scene/Component.h"

namespace gw {

class GameObject;

class MoveChildObject : public Component {
public:
    Ref<GameObject> childObject;   // the follower, may be null
    void LateUpdate() override;
};

}  // namespace gw
