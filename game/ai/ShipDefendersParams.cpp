#include "game/ai/ShipDefendersParams.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/ship/ShipParams.h"

namespace gw {
namespace {
// A whole number in [lo, hi], both ends included.
int32_t U(int32_t lo, int32_t hi) { return Random::Range(lo, hi + 1); }

// Hexagonal cells by group index. The repeats (19, 20, 28, 29 land on the cells of 16,
// 18, 10 and 12) and the (0, -4) of index 30 are part of the authored layout: ships with
// those indices start on the same spot, and the content is balanced with that.
constexpr int kCells[37][2] = {
    {0, 0},   {1, 0},   {0, 1},   {1, -1},  {0, -1},  {-1, 0},  {-1, 1},  {0, 2},   {1, 1},   {2, 0},
    {2, -1},  {2, -2},  {1, -2},  {0, -2},  {-1, -1}, {-2, 0},  {-2, 1},  {-2, 2},  {-1, 2},  {-2, 1},
    {-1, 2},  {0, 3},   {1, 3},   {2, 3},   {3, 3},   {3, 2},   {3, 1},   {3, 0},   {2, -1},  {1, -2},
    {0, -4},  {-1, -3}, {-2, -3}, {-3, -3}, {-3, -2}, {-3, -1}, {-3, 0},
};

// Each parameter is 5 steps a skill point plus a draw in [lo, hi], held at or above a floor.
struct Spread {
    int32_t floor, lo, hi;
    int32_t Draw(int32_t s) const { return std::max(floor, 5 * s + U(lo, hi)); }
    int32_t Middle(int32_t s) const { return std::max(floor, 5 * s + (lo + hi) / 2); }
};
constexpr Spread kHull{-1, -15, -6}, kSails{-5, -5, 9}, kControls{-4, 0, 9}, kCannons{-150, -125, -101};
}  // namespace

int32_t ShipDefendersParams::GetHull(int32_t s) { return kHull.Draw(s); }
int32_t ShipDefendersParams::GetSails(int32_t s) { return kSails.Draw(s); }
int32_t ShipDefendersParams::GetControls(int32_t s) { return kControls.Draw(s); }
int32_t ShipDefendersParams::GetCannons(int32_t s) { return kCannons.Draw(s); }
int32_t ShipDefendersParams::GetFishing(int32_t s) { return 5 * s; }
float ShipDefendersParams::GetShipRadius(int32_t) { return 7.0f; }

Vector2 ShipDefendersParams::GetCell(int32_t index) {
    int i = index % 37;
    if (i < 0) i += 37;   // a negative index would otherwise read before the table
    return {static_cast<float>(kCells[i][0]), static_cast<float>(kCells[i][1])};
}

Vector3 ShipDefendersParams::GetShipPosition(const Vector3& centre, int32_t index, int32_t skill) {
    const Vector2 c = GetCell(index);
    const float r = GetShipRadius(skill);
    return centre + Vector3(r * (1.7320508f * c.x + 0.8660254f * c.y), 0.0f, r * 1.5f * c.y);
}

void ShipDefendersParams::ApplySkill(ShipParams& params, int32_t s) {
    const int32_t hull = GetHull(s);
    const int32_t sails = GetSails(s);
    const int32_t controls = GetControls(s);
    const int32_t cannons = GetCannons(s);
    params.InitParams(hull, sails, controls, cannons, GetFishing(s));
}

int32_t ShipDefendersParams::GetDefenderCannonsBonus(int32_t s) {
    return Mathf::RoundToInt(20.0f * Mathf::Clamp01(static_cast<float>(s) / 15.0f));
}

void ShipDefendersParams::ApplyTypicalDefenderSkill(ShipParams& params, int32_t s) {
    params.InitParams(kHull.Middle(s), std::min(75, kSails.Middle(s)), std::min(75, kControls.Middle(s)),
                      kCannons.Middle(s) + GetDefenderCannonsBonus(s), GetFishing(s));
}

void ShipDefendersParams::ApplyDefenderSkill(ShipParams& params, int32_t s) {
    const int32_t hull = GetHull(s);
    const int32_t sails = std::min(75, GetSails(s));
    const int32_t controls = std::min(75, GetControls(s));
    const int32_t cannons = GetCannons(s) + GetDefenderCannonsBonus(s);
    params.InitParams(hull, sails, controls, cannons, GetFishing(s));
}

}  // namespace gw
