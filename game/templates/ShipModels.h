#pragma once
// ShipModels: the ship model of each hull level, the one every sea scene sails: the art's
// ship with the gun counts of data/ships.json, a cannon group on each gun anchor (reach and
// reload by hull level), sails, and the damage smoke and fire that show as hit points fall.
#include <string>

#include "game/templates/Tunables.h"

namespace gw {

class ShipInfoSelector;
struct ShipHullPlan;

namespace ShipModels {
inline constexpr int kLevels = ShipsTuning::kLevels;
inline constexpr const char* kModel = "ship_model";   // + "_" + hull level

std::string ModelName(int level);          // the model template of a hull level
ShipHullPlan PlanForLevel(int level);      // the art's sizes with the content's gun counts
void Register();                           // the model templates and the selector (the combat templates first)
const ShipInfoSelector* Selector();        // picks the model by hull level; null before Register
}  // namespace ShipModels

}  // namespace gw
