#pragma once
// ShipDefendersParams: the one rule every ship producer (roaming spawner, spawn actions,
// island defence, raids) uses to turn a skill into parameter points and a group index
// into a spot of a hexagonal formation.
//
// Skill s is tuned for 0..15 (bosses use 55). Each value is drawn afresh per ship; the
// values are parameter points (five to a level) in InitParams order.
#include <cstdint>

#include "engine/core/Math.h"

namespace gw {

class ShipParams;

class ShipDefendersParams {
public:
    static int32_t GetHull(int32_t skill);       // max(-1, 5s + U[-15, -6])
    static int32_t GetSails(int32_t skill);      // max(-5, 5s + U[-5, 9])
    static int32_t GetControls(int32_t skill);   // max(-4, 5s + U[0, 9])
    static int32_t GetCannons(int32_t skill);    // max(-150, 5s + U[-125, -101])
    static int32_t GetFishing(int32_t skill);    // 5s
    static float GetShipRadius(int32_t skill);   // 7 for every skill: the formation spacing

    // The formation cell (q, r) of a group index; indices wrap every 37.
    static Vector2 GetCell(int32_t index);
    // centre + offset of the cell of `index` (the skill does not change it).
    static Vector3 GetShipPosition(const Vector3& centre, int32_t index, int32_t skill);

    // Draws all five values for skill s and hands them to InitParams.
    static void ApplySkill(ShipParams& params, int32_t skill);
    // The island defence rule: sails and controls capped at 75, cannons plus the bonus.
    static void ApplyDefenderSkill(ShipParams& params, int32_t skill);
    // The same with every draw at the middle of its range, no random number drawn: what a
    // defender of that skill is like, for the strength shown before an attack.
    static void ApplyTypicalDefenderSkill(ShipParams& params, int32_t skill);
    // 20 × clamp01(s / 15), rounded half to even: 0, 1, 3, 4, 5, 7, ... 20.
    static int32_t GetDefenderCannonsBonus(int32_t skill);
};

}  // namespace gw
