/*
 * Holds a ship's five upgrade steps and turns them into the figures the game uses. Steps come
 * either live from the shared ShipPlayersParams, clamped on each read, or from this component's
 * own fields, as use_players_params decides. The figures below go through the step getters and
 * ConvertParamToLevel, so they follow whichever source is in force.
 */
#include "game/ship/ShipParams.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "game/ship/ShipPlayersParams.h"

namespace gw {

// Copies the player's steps into the fields. The getters do not depend on this copy while the flag
// is set, since they read the store again each time.
void ShipParams::OnEnable() {
    if (!use_players_params) return;
    auto& p = ShipPlayersParams::Get();
    hull = ClampSteps(p.Hull.value());
    sails = ClampSteps(p.Sails.value());
    controls = ClampSteps(p.Controls.value());
    cannons = ClampSteps(p.Cannons.value());
    fishing = ClampSteps(p.Fishing.value());
}

// The stored steps come from a file the player can edit: they are held to the steps that exist.
int32_t ShipParams::Hull() const { return use_players_params ? ClampSteps(ShipPlayersParams::Get().Hull.value()) : hull; }
int32_t ShipParams::Sails() const {
    return use_players_params ? ClampSteps(ShipPlayersParams::Get().Sails.value()) : sails;
}
int32_t ShipParams::Controls() const {
    return use_players_params ? ClampSteps(ShipPlayersParams::Get().Controls.value()) : controls;
}
int32_t ShipParams::Cannons() const {
    return use_players_params ? ClampSteps(ShipPlayersParams::Get().Cannons.value()) : cannons;
}
int32_t ShipParams::Fishing() const {
    return use_players_params ? ClampSteps(ShipPlayersParams::Get().Fishing.value()) : fishing;
}

void ShipParams::InitParams(int32_t h, int32_t s, int32_t c, int32_t cn, int32_t f) {
    // Must be cleared, or the getters would go on reading the player's store and ignore the values
    // set here. They are stored as given, without clamping.
    use_players_params = false;
    hull = h;
    sails = s;
    controls = c;
    cannons = cn;
    fishing = f;
}

// Leaves use_players_params as it is, so the value shows in the getters only when that flag is
// off.
void ShipParams::SetHelperParams(int32_t v) { hull = sails = controls = cannons = fishing = v; }

float ShipParams::GetProtection() const {
    // At level 2 this is 50, which becomes 60 for the player's ship and 47 for others.
    float p = 22.5f * static_cast<float>(ConvertParamToLevel(Hull())) + 5.0f;
    return use_players_params ? p + 10.0f : p - 3.0f;
}

float ShipParams::GetCannonsDamage() const { return 0.5f * static_cast<float>(ConvertParamToLevel(Cannons())) + 20.0f; }

// Level 3 gives 298. ShipMovement multiplies this by the helm's dist and the frame time to get its
// push.
float ShipParams::GetSpeed() const { return 16.0f * static_cast<float>(ConvertParamToLevel(Sails())) + 250.0f; }

float ShipParams::GetAngularSpeed() const { return static_cast<float>(ConvertParamToLevel(Controls())) + 15.0f; }

int32_t ShipParams::GetFishingAmount() const {
    return Mathf::RoundToInt(0.5f * static_cast<float>(ConvertParamToLevel(Fishing()))) + 5;
}

float ShipParams::GetFishingTimeout() const {
    // Each level takes off a quarter: level 4 gives 5, and from level 20 on the floor of 1 holds.
    return std::max(1.0f, 6.0f - 0.25f * static_cast<float>(ConvertParamToLevel(Fishing())));
}

}  // namespace gw
