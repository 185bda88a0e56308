#pragma once
// IShipFactionHandler: a part of a ship (cannon group, flag, materials, minimap colour)
// told the ship's faction each time the ship builds its model.
namespace gw {

class Faction;

class IShipFactionHandler {
public:
    virtual ~IShipFactionHandler() = default;
    virtual void OnShipFactionChanged(Faction* faction) = 0;   // faction may be null
};

}  // namespace gw
