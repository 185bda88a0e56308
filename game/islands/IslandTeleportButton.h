#pragma once
// IslandTeleportButton: the button that floats over a teleport on screen while the player's
// ship is in its zone; pressing it opens the teleport map at that teleport. Before each
// render it glides half of the way towards the teleport's button point, held inside the
// screen and out of the HUD's panels like the attack button; while the point is off screen it stays where it was.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ui/ScreenAnchorFollow.h"

namespace gw {

class GameObject;
class IslandTeleport;
class WorldMapTeleport;

class IslandTeleportButton : public Component {
public:
    Ref<GameObject> button;             // shown and hidden; an interface element
    Ref<WorldMapTeleport> map;
    Ref<IslandTeleport> teleport;       // whose zone the ship is in, or none
    ScreenAnchorFollow follow;          // the limits: the screen, the HUD's bands and the top stack

    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeRender() override;

    void ShowTeleportInterface();       // bound to the button

private:
    EventToken enterToken_ = 0, exitToken_ = 0;
};

}  // namespace gw
