#pragma once
namespace gw {
// Adds the combat fields of a scripted-play state line: "hp", "hp_max" and "dead" of the
// player's ship, and "enemies_alive" (enabled, living receivers hostile to the player).
void AddCombatScriptFields();
}  // namespace gw
