#pragma once
// ShipModels: the sea's ship models by hull level: the battle models (cannon groups, sails,
// damage smoke and fire) with fire zones sized for the open sea, and the run's selector.
namespace gw {

class ShipInfoSelector;

namespace ShipModels {
void Register();                          // the model templates and the selector (the combat templates first)
const ShipInfoSelector* Selector();       // picks the model by hull level; null before Register
}  // namespace ShipModels

}  // namespace gw
