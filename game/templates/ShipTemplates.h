#pragma once
// ShipTemplates: the ship model of every hull level (game/art) as a template with its sails
// wired as ShipSail, and the run's selector that picks the model by hull level.
namespace gw {

class ShipInfoSelector;

namespace ShipTemplates {
inline constexpr const char* kModelPrefix = "ship_model_";   // + hull level 0..15
const ShipInfoSelector& Selector();   // the sixteen models, made and registered on first use in a run
}  // namespace ShipTemplates

}  // namespace gw
