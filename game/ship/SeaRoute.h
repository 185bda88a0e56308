#pragma once
// SeaRoute: a course across open water from one point to another, round everything solid
// that lies still in the sea (island shores, the rocks of the rock zones that are switched
// on, towers, anything else with a solid collider and no body of its own). The autopilots
// steer along it (SeaPilot).
//
// How: the still solids of the region (the box of start and goal, padded) are drawn once
// onto a grid of square cells, each cell marked as open water, near a coast, or too close
// to one for the hull; A* finds the cheapest way over the grid (near-coast water costs more,
// so a course keeps off the shore where the sea allows and still slips into a bay), and the
// way is pulled straight between the cells it can see across.
//
// Solution 1 (taken): the footprints of the colliders, rasterised into the grid. One overlap
// query per plan, then plain geometry: a plan of a few hundred units costs well under a
// millisecond in a release build.
// Solution 2: an overlap query per cell. Simpler, but tens of thousands of queries per plan
// and far too slow in the sanitizer build the tests run in.
//
// Moving bodies (ships, monsters) are not in the grid: the pilot's watch for a ship that
// makes no way handles them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class SeaRoute {
public:
    struct Settings {
        float clearance = 10.0f;   // units: no course passes closer than this to a shore (half a hull and more)
        float core = 2.5f;         // units: half the beam and a little; a way out of the rocks keeps this much
        float margin = 14.0f;      // units beyond the clearance that cost more to sail through
        float cell = 6.0f;         // units: side of a grid cell (grown for long routes, see maxCells)
        float pad = 240.0f;        // units of sea beyond the box of start and goal, room to go round
        int maxCells = 160000;     // grid size cap: a longer route gets coarser cells
        float nearCost = 3.0f;     // cost of a unit of near-coast water against open water
    };
    // A round patch of water to keep out of as if it were solid (where the ship got stuck).
    struct Avoid {
        Vector2 at{0.0f};
        float radius = 0.0f;
    };

    // The course from `from` to `to` (x, z). When the goal lies inside something solid or
    // cannot be reached, the course ends in the reachable open water nearest to it.
    static SeaRoute Find(Vector2 from, Vector2 to, const Settings& s, const std::vector<Avoid>& avoid = {});

    const std::vector<Vector2>& points() const { return points_; }   // after the start; the last is the end
    bool reachesGoal() const { return reachesGoal_; }                // false: the end is the nearest open water
    bool found() const { return !points_.empty(); }
    // The first points of a course that starts among rocks: its way out, through gaps a beam
    // wide, to water with the whole clearance (0 when the start is clear).
    size_t escapeCount() const { return escape_; }
    Vector2 end() const { return points_.empty() ? Vector2(0.0f) : points_.back(); }
    // Whether the hull could sail straight from a to b on this route's grid (both inside it);
    // keeping its offing, a run between two points in open water does not hug a coast either.
    bool Clear(Vector2 a, Vector2 b, bool keepOffing = true) const;
    bool Fits(Vector2 p) const;                                      // the hull has room there (inside the grid)
    float RoomAt(Vector2 p) const;                                   // units from p to the nearest solid of the plan
    bool Inside(Vector2 p) const;                                    // within the planned region
    // Whether the still solids of the planned region are not those it was planned round (a
    // rock zone switched on or off there): time for a new plan. One overlap query.
    bool SolidsChanged() const;

    struct Grid;   // the cells of a plan, kept for the pilot's line-of-sight checks

private:
    std::vector<Vector2> points_;
    bool reachesGoal_ = false;
    size_t escape_ = 0;
    uint64_t stamp_ = 0;
    std::shared_ptr<const Grid> grid_;   // may be null (no plan)
};

}  // namespace gw
