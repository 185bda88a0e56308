#pragma once
// ActionSceneObject: small object actions for editor events: remove this object, now or
// later, or drop a copy of a template where it stands.
#include "engine/scene/Component.h"

namespace gw {

class Template;

class ActionSceneObject : public Component {
public:
    void DestroSelf();                       // remove this object (at the end of the frame)
    void DestroDelayed(float seconds);       // remove it after seconds of game time
    void SpawnObject(const Template* t);     // a copy at this position, no rotation, top level
};

}  // namespace gw
