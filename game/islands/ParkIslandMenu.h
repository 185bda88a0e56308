#pragma once
// ParkIslandMenu: the island menu. This part of it remembers the island last opened and
// brings a lost ship back to that island's parking point (or to the home island "i1"
// when that island is no longer the player's).
#include "engine/scene/Component.h"
#include "game/core/PlayerDataValueString.h"
#include "game/core/SceneInfo.h"

namespace gw {

class IslandCapturable;
class Ship;

class ParkIslandMenu : public Component, public IParkIslandMenu {
public:
    PlayerDataValueString lastVisitedIslandId{"lastVisitedIsland", "i1"};   // read only
    Ref<IslandCapturable> lastVisitedIsland;      // in memory only, may be null
    Ref<IslandCapturable> currentIsland;          // the island the menu is open for, may be null

    void ShowForIsland(IslandCapturable* island) override;   // open the menu for an island
    void TeleportToLastVisitedIsland(Ship* ship);             // the respawn's way back
    IslandCapturable* GetIsland() const { return currentIsland.get(); }
    std::string GetLastVisitedIslandId() { return lastVisitedIslandId.value(); }
    static void TeleportToIsland(Ship* ship, IslandCapturable* island);   // stop the ship at the parking point
};

}  // namespace gw
