#pragma once
// IslandParkZoneStateSwitcher: what an island's parking zone shows. Every island can be
// parked at, whoever holds it, so the parking mark always shows and the attack mark
// stays hidden; the refresh waits for the island to be set up.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;
class IslandCapturable;

class IslandParkZoneStateSwitcher : public Component {
public:
    Ref<IslandCapturable> island;
    Ref<GameObject> stateAttackAvailable;   // may be null
    Ref<GameObject> stateCaptured;          // the parking mark, may be null

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    EventToken token_ = 0;
    Ref<IslandCapturable> subscribed_;
};

}  // namespace gw
