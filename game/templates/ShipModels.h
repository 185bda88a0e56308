#pragma once
// ShipModels: the sea's ship models by hull level, each a template that builds the
// procedural model with working parts: cannon groups on the gun anchors, sails with their
// open and furled states, and smoke and fire that show as the hull is damaged.
namespace gw {

class ShipInfoSelector;

namespace ShipModels {
void Register();                          // the sixteen model templates and the run's selector
const ShipInfoSelector* Selector();       // picks the model by hull level; null before Register
}  // namespace ShipModels

}  // namespace gw
