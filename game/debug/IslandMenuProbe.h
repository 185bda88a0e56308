#pragma once
// IslandMenuProbe: what scripted play reads of and does at the island menu: the parking
// button to press ({"park": true}), the open market's rows ({"print": "market"}), the
// shipyard's rows ({"print": "ship"}) and the island parked at, in state lines.
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class CameraParkingShip;
class IslandParkingButton;
class ParamInterfaceItem;
class ParkIslandMenu;
class ShopInterface;

class IslandMenuProbe : public Component {
public:
    Ref<IslandParkingButton> parking;
    Ref<ParkIslandMenu> menu;
    Ref<CameraParkingShip> camera;
    Ref<ShopInterface> shop;
    std::vector<Ref<ParamInterfaceItem>> upgrades;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gw
