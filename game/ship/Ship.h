#pragma once
// Ship: the root component of every ship. It builds the model for the ship's hull level
// under shipHolder, tells the ship's parts its faction and opens or furls the sails.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;
class Faction;
class ShipInfo;
class ShipInfoSelector;
class ShipParams;
class ShipSail;
class IShipCannon;
class IslandCapturable;
class ParkIslandMenu;

class Ship : public Component {
public:
    // --- editor fields ---
    const ShipInfoSelector* shipSelector = nullptr;   // run asset, may be null (no model)
    Ref<GameObject> shipHolder;                       // parent of the model; null: the ship itself
    Ref<Faction> faction;                             // set before the ship starts; may be null

    void Awake() override;
    void Start() override;

    void InitShip();                                  // (re)build the model for the current hull level
    void ShowSails(bool show);                        // open or furl, if not already so
    void ShowSailsForced(bool show);                  // the same, always
    void TeleportToIsland(IslandCapturable* island);  // stop, then stand at the island's parking point
    void TeleportToIsland(ParkIslandMenu* menu);      // the same for the menu's current island

    GameObject* ship() const { return ship_.get(); }  // the model instance, may be null
    ShipParams* shipParams() const { return shipParams_.get(); }   // may be null
    const std::vector<Ref<ShipSail>>& sails() const { return sails_; }
    std::vector<IShipCannon*> cannons() const;        // the live cannon groups of the model
    bool isSailsEnabled() const { return isSailsEnabled_; }
    const ShipInfo* info() const { return info_; }    // the model shown, may be null

    Event<Ship*, const ShipInfo*> onShipChanged;

private:
    Ref<GameObject> ship_;
    Ref<ShipParams> shipParams_;
    std::vector<Ref<ShipSail>> sails_;
    struct CannonSlot {
        Ref<Component> owner;   // the component, to notice its end
        IShipCannon* cannon;
    };
    std::vector<CannonSlot> cannons_;
    const ShipInfo* info_ = nullptr;
    bool isSailsEnabled_ = false;
};

}  // namespace gw
