/*
 * Turns editor events into engine calls on the owning object; SpawnObject does nothing for a null
 * template and passes no parent for the copy.
 */
#include "game/ai/ActionSceneObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace gw {

void ActionSceneObject::DestroSelf() { Destroy(&gameObject()); }
void ActionSceneObject::DestroDelayed(float seconds) { Destroy(&gameObject(), seconds); }

void ActionSceneObject::SpawnObject(const Template* t) {
    if (t) Instantiate(*t, transform().position(), Quat::Identity(), nullptr);
}

}  // namespace gw
