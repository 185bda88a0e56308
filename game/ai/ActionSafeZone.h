#pragma once
// ActionSafeZone: tells the scene hub that the player entered or left a safe zone, where
// the roaming spawner makes no groups. Bound to a zone's enter and exit events.
#include "engine/scene/Component.h"

namespace gw {

class ActionSafeZone : public Component {
public:
    void OnSafeZoneEnter();
    void OnSafeZoneExit();
};

}  // namespace gw
