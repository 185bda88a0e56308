#pragma once
// ParkIslandMenu: the island menu. Opened from the parking button for an island, it hands
// the island's goods to the market, shows the island's name and the markets' restock
// time, and remembers the island as the last visited one: a lost ship comes back to that
// island's parking point, or to the home island "i1" once the island is no longer the
// player's. What the menu shows and the camera do around it is wired to its events.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/PlayerDataValueString.h"
#include "game/core/SceneInfo.h"

namespace gw {

class IslandCapturable;
class PopupWindow;
class ShopInterface;
class Ship;
class Text;

class ParkIslandMenu : public Component, public IParkIslandMenu {
public:
    // --- editor fields ---
    Ref<ShopInterface> shopInterface;             // the island market's list, may be null
    Ref<Text> textTimer;                          // time left until the markets restock, may be null
    Ref<Text> islandTitle;                        // the island's name, may be null
    Ref<GameObject> menuObject;                   // the menu's window; null: this object
    Ref<PopupWindow> window;                      // shows and hides menuObject when set
    Action onShowLastIslandParking;               // parking at the last island was asked for
    Action onShowParking;                         // the menu opens for an island
    Action onHideParking;                         // the player leaves the menu for the sea

    // --- state ---
    PlayerDataValueString lastVisitedIslandId{"lastVisitedIsland", "i1"};   // read only
    Ref<IslandCapturable> lastVisitedIsland;      // in memory only, may be null
    Ref<IslandCapturable> currentIsland;          // the island the menu shows, may be null

    void ShowParkIsland(IslandCapturable* island);             // open the menu for an island
    void ShowParkIslandMenuDelayed(IslandCapturable* island);  // the same, one frame later
    void ShowForIsland(IslandCapturable* island) override { ShowParkIsland(island); }
    void ParkToLastVisitedIsland();                            // open it for the last island, or "i1"
    void TeleportToLastVisitedIsland(Ship* ship);              // the respawn's way back
    void HideParking();                                        // leave for the sea
    static void ResetTimer();                                  // restock the markets now
    IslandCapturable* GetIsland() const { return currentIsland.get(); }
    std::string GetLastVisitedIslandId() { return lastVisitedIslandId.value(); }
    bool isShown() const;                                      // the menu's window is open
    static void TeleportToIsland(Ship* ship, IslandCapturable* island);   // stop the ship at the parking point

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    EventToken languageToken_ = 0;
    GameObject* MenuObject() const;
    int shownSeconds_ = -1;
};

}  // namespace gw
