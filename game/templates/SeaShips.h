#pragma once
// SeaShips: the sea scene's ships. The player's ship (stick, auto-fire and the fire
// buttons, loot collector, stored state) and the computer's ships: roaming pirates, island defenders,
// the boss of a faction's last island and the raider that tries to take an island back.
// Every computer ship sinks on its death and throws loot.
#include "game/templates/CombatTemplates.h"

namespace gw {

class GameObject;
class Template;
struct HudParts;

namespace SeaShips {
inline constexpr const char* kPirate = "ship_pirate";
inline constexpr const char* kDefender = "ship_defender";
inline constexpr const char* kBoss = "ship_boss";
inline constexpr const char* kRaider = "ship_raider";
inline constexpr const char* kEscort = "ship_escort";   // one of the player's escorts
inline constexpr const char* kTower = "island_tower";
inline constexpr const char* kBall = CombatTemplates::kBall;   // what every sea gun fires

void Register();                                 // every ship template (and the models they use)
// The player's ship on the HUD's stick and fire buttons, inactive. With storedState it keeps
// its hit points and position in the store (the game itself; test scenes start afresh).
GameObject* MakePlayerShip(const HudParts& hud, bool storedState);
}  // namespace SeaShips

}  // namespace gw
