#pragma once
// IslandMenuTemplates: parking and the island menu of the sea scene. The parking button
// over an island's parking zone opens the island menu: the ship stops at the parking
// point, the camera slides to the island and the sea controls step aside. From the menu
// the player opens the market (the trader's view), the shipyard with the five upgrade
// rows (a view close on the ship), the flag's editors (the flag view, aimed at the ship's
// flag) and the sail and hull colours (the ship's view, sails set), and sets sail again
// with the slide back to sea. While parked a damaged ship repairs, on real time, with the
// time left shown at the top. The timings (restock period, slides, repair) come from
// data/world.json.
#include <vector>

#include "game/templates/ParamEditorTemplates.h"
#include "game/templates/WindowTemplates.h"

namespace gw {

class Button;
class Camera;
class CameraFollow3D;
class CameraParkingShip;
class DamageReciever;
class GameObject;
class IslandCargoListTimer;
class IslandParkingButton;
class ParamInterfaceItem;
class PlayersDefendersInterface;
class ParkIslandMenu;
class Ship;
class ShipRepairingPanel;
class ShopInterface;
class Template;
class Transform;

struct IslandMenuSetup {
    Camera* seaCamera = nullptr;                  // hidden while parked
    CameraFollow3D* seaFollow = nullptr;          // put behind the ship before the slide back
    Ship* playerShip = nullptr;                   // stopped at the parking point
    DamageReciever* playerHP = nullptr;           // repaired while parked
    Transform* hud = nullptr;                     // the HUD canvas: the parking button goes on top of it
    std::vector<GameObject*> hideWhileParked;     // the sea controls
};

struct IslandMenuParts {
    GameObject* root = nullptr;                   // always active: the menu, the timer, the camera rig
    ParkIslandMenu* menu = nullptr;
    IslandCargoListTimer* timer = nullptr;
    CameraParkingShip* camera = nullptr;
    IslandParkingButton* parkingButton = nullptr;
    Button* parkButton = nullptr;                 // "HUD/ParkLayer/ParkButton"
    WindowParts menuWindow, market, ship, flag, colours;
    FlagEditorParts flagEditor;                   // flag's window and editors
    ColoursEditorParts coloursEditor;             // colours' window and editors
    Button* marketButton = nullptr;
    Button* shipButton = nullptr;
    Button* flagButton = nullptr;
    Button* coloursButton = nullptr;
    Button* setSailButton = nullptr;
    ShopInterface* shop = nullptr;
    std::vector<ParamInterfaceItem*> upgrades;    // hull, sails, controls, cannons, fishing
    std::vector<ParamInterfaceItem*> escortUpgrades;   // the two escorts' hulls, on the shipyard's escorts tab
    PlayersDefendersInterface* escorts = nullptr;
    ShipRepairingPanel* repair = nullptr;
};

namespace IslandMenuTemplates {
inline constexpr const char* kMarketRow = "market_row";
inline constexpr const char* kCostLine = "upgrade_cost_line";

IslandMenuParts Build(const IslandMenuSetup& setup);
const Template& CostLine();   // the template of a price line (an icon and an amount), registered on first use
}  // namespace IslandMenuTemplates

}  // namespace gw
