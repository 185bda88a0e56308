#pragma once
// IslandAttackButton: the attack button that appears while the player is in an island's
// attack zone and follows the island's button anchor on screen, held inside the screen and
// out of the bands the HUD's panels take (the island lies near the horizon, under the top bar,
// from most of the zone).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/ui/ScreenAnchorFollow.h"

namespace gw {

class IslandCapturable;
class ShipParams;
class Text;

class IslandAttackButton : public Component {
public:
    Ref<GameObject> button;               // the button's object (an interface element)
    Ref<IslandCapturable> island;         // the island whose attack zone the player is in, or null
    ScreenAnchorFollow follow;            // the limits: the screen, the HUD's bands and the top stack
    std::vector<Ref<GameObject>> stars;   // the island's 1 to 3 stars on the button, may be empty
    Ref<Text> strength;                   // "2.4x your ship": the defence against the ship, may be null

    // How strong the island's whole defence (towers, ships, the boss of a faction's last
    // island, at the chosen difficulty) is against the ship: for each defender, how hard a
    // typical one of its skill hits the ship over how hard the ship hits it, added up. 1 is
    // one defender as strong as the ship.
    static float DefenceStrength(const IslandCapturable& island, const ShipParams& ship);
    void Refresh();                       // the stars and the strength for the island and the ship now

    Vector2 SafePosition(Vector2 local) const { return follow.SafePosition(local); }

    void ShowAttackInterface();           // hand the island to the attack scene and load it (through the curtain)
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    EventToken enterToken_ = 0, exitToken_ = 0;
    std::string shown_;                   // the strength as last written
};

}  // namespace gw
