#pragma once
// IslandAttackButton: the attack button that appears while the player is in an island's
// attack zone and follows the island's button anchor on screen, held inside the screen and
// out of the bands the HUD's panels take (the island lies near the horizon, under the top bar,
// from most of the zone).
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/ui/ScreenAnchorFollow.h"

namespace gw {

class IslandCapturable;

class IslandAttackButton : public Component {
public:
    Ref<GameObject> button;               // the button's object (an interface element)
    Ref<IslandCapturable> island;         // the island whose attack zone the player is in, or null
    ScreenAnchorFollow follow;            // the limits: the screen, the HUD's bands and the top stack

    Vector2 SafePosition(Vector2 local) const { return follow.SafePosition(local); }

    void ShowAttackInterface();           // hand the island to the attack scene and load it (through the curtain)
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    EventToken enterToken_ = 0, exitToken_ = 0;
};

}  // namespace gw
