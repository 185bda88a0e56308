#pragma once
// ShipParams: a ship's five parameters (hull, sails, controls, cannons, fishing) as counts
// of bought upgrade steps, and every figure derived from their levels (steps / 5).
// The player's ship reads the stored values at each access, so a purchase shows at once;
// other ships get theirs from their spawner before they start.
#include <cstdint>

#include "engine/scene/Component.h"

namespace gw {

class ShipParams : public Component {
public:
    bool use_players_params = false;   // the player's ship: read ShipPlayersParams
    int32_t hull = 0, sails = 0, controls = 0, cannons = 0, fishing = 0;

    void OnEnable() override;          // the player's ship copies the stored values

    int32_t Hull() const;              // stored value for the player (held in 0..75), own field otherwise
    int32_t Sails() const;
    int32_t Controls() const;
    int32_t Cannons() const;
    int32_t Fishing() const;
    int32_t ShipIndex() const { return Hull() / 5; }

    static int32_t ConvertParamToLevel(int32_t value) { return value / 5; }   // truncates toward zero
    static constexpr int32_t kMaxSteps = 75;                                  // 15 levels of 5 steps
    static int32_t ClampSteps(int32_t v) { return v < 0 ? 0 : (v > kMaxSteps ? kMaxSteps : v); }
    static int32_t GetMaxHullLevel() { return 16; }                           // hull levels 0..15

    void InitParams(int32_t hull, int32_t sails, int32_t controls, int32_t cannons, int32_t fishing);
    void SetHelperParams(int32_t value);       // all five to one value
    void SetLocalParamSails(int32_t value) { sails = value; }
    void SetLocalParamControls(int32_t value) { controls = value; }

    // --- figures ---
    float GetMaxHP() const { return 100.0f; }
    float GetProtection() const;        // 22.5 × L(hull) + 5, +10 for the player, −3 otherwise
    float GetCannonsDamage() const;     // 0.5 × L(cannons) + 20
    float GetSpeed() const;             // 16 × L(sails) + 250
    float GetAngularSpeed() const;      // L(controls) + 15, degrees per second
    int32_t GetFishingAmount() const;   // round-half-even(0.5 × L(fishing)) + 5
    float GetFishingTimeout() const;    // max(1, 6 − 0.25 × L(fishing)) seconds
};

}  // namespace gw
