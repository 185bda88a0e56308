#pragma once
// CombatTemplates: the projectile templates (cannon ball, fire ball, chain shot) with their
// effects, the burning fire, the fire-zone drawing and the screen-space hit-point bar.
#include <string>

namespace gw {

class Transform;
class DamageReciever;
class GameObject;
class Faction;
class HPBar2D;

namespace CombatTemplates {
inline constexpr const char* kBall = "bullet_ball";
inline constexpr const char* kFireBall = "bullet_fire";
inline constexpr const char* kChainShot = "bullet_knippel";
inline constexpr const char* kFire = "fx_fire_burning";
inline constexpr const char* kExplosion = "fx_hit_explosion";
inline constexpr const char* kSplash = "fx_water_splash";
inline constexpr const char* kMuzzle = "fx_cannon_muzzle";
inline constexpr const char* kHPBar2D = "ui_hp_bar_2d";                 // red: enemies
inline constexpr const char* kHPBar2DPlayer = "ui_hp_bar_2d_player";    // green: the player's own ship
void Register();   // add (or replace) every template above in the run's catalogue
// The screen-space bar of look (kHPBar2D or kHPBar2DPlayer) over a receiver, fed by its
// hit-point changes; withFlag: the bar carries the faction's flag, to show whose ship it is.
HPBar2D* AddScreenBar(GameObject& root, DamageReciever& r, const char* look = kHPBar2D, bool withFlag = false);
}  // namespace CombatTemplates

}  // namespace gw
