#pragma once
// SeaShips: the sea scene's ships. The player's ship (stick, auto-fire, loot
// collector, stored state) and the computer's ships: roaming pirates, island defenders,
// the boss of a faction's last island and the raider that tries to take an island back.
// Every computer ship sinks on its death and throws loot.
namespace gw {

class ControlStick;
class GameObject;
class Template;

namespace SeaShips {
inline constexpr const char* kPirate = "ship_pirate";
inline constexpr const char* kDefender = "ship_defender";
inline constexpr const char* kBoss = "ship_boss";
inline constexpr const char* kRaider = "ship_raider";
inline constexpr const char* kTower = "island_tower";
inline constexpr const char* kBall = "sea_ball";

void Register();                                 // every ship template (and the models they use)
GameObject* MakePlayerShip(ControlStick* stick);  // the player's ship, active, at the scene's start
}  // namespace SeaShips

}  // namespace gw
