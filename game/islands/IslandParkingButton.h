#pragma once
// IslandParkingButton: the parking button that hovers over an island while the player's
// ship is in its parking zone. Before each render it eases 20 % of the way towards the
// island's button anchor on screen; while the anchor is off screen it stays where it is.
// It is held inside the screen and out of the HUD's panels like the attack button.
// Only an island the player holds can be parked at: at an enemy's island the button waits
// for the capture, so a ship cannot freeze a defence battle and repair at the enemy's jetty.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/ui/ScreenAnchorFollow.h"

namespace gw {

class IslandCapturable;

class IslandParkingButton : public Component {
public:
    Ref<GameObject> button;               // the button's object (an interface element)
    Ref<IslandCapturable> island;         // the island whose parking zone the player is in, or null
    ScreenAnchorFollow follow;            // the limits: the screen, the HUD's bands and the top stack
    bool suppressed = false;              // hidden whatever the zone says (while parked)

    bool CanPark() const;                 // in a parking zone of an island the player holds

    void ShowParkingInterface();          // open the island menu for the island
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnBeforeRender() override;

private:
    EventToken enterToken_ = 0, exitToken_ = 0;
};

}  // namespace gw
