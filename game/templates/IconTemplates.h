#pragma once
// IconTemplates: the game's small pictures registered by name for the interface: gold and
// every cargo kind (CargoIcons), the repair and the three kinds of ammunition. Registered
// once per run, by every sea scene.
namespace gw::IconTemplates {
inline constexpr const char* kGold = "icon_gold";          // registered by CargoIcons
inline constexpr const char* kRepair = "icon_repair";
inline constexpr const char* kBall = "icon_ball";
inline constexpr const char* kFireBall = "icon_fire_ball";
inline constexpr const char* kChainShot = "icon_chain_shot";

void Register();   // after the cargo kinds are loaded; again in the same run does nothing
}  // namespace gw::IconTemplates
