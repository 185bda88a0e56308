#pragma once
// VoronoiDiagram: the cells of a set of 2D sites clipped to a bounding rectangle.
//
//   VoronoiDiagram d(sites, tags, 0, 0, 4000, 4000);   build once (Fortune's sweep)
//   d.Region(site)                                      the clipped cell of the site at exactly that point
//   d.RegionAt(i)                                       the clipped cell of site i
//   d.tag(i)                                            the tag given with site i
//
// Every cell is a counter-clockwise ring (positive signed area, x right, y up) inside the
// rectangle; a ring of fewer than three points is an empty cell (a site far outside the
// rectangle, or the second of two sites at the same point).
//
// The sweep is Boost.Polygon's, which works on integers: sites are scaled by a power of
// two (`resolution`, at most 1024 per unit) and rounded, so the diagram is exact for the
// rounded sites and the same on every run. Boost leaves the outer cells open (edges with
// a missing end); instead of closing them with far-away points, each cell is cut out of
// the rectangle by the half-planes of its edges: every edge, finite or not, lies on the
// bisector between the cell's site and the neighbour across it, and a convex cell is
// exactly the rectangle intersected with those half-planes. That needs no special case
// for open cells, for two sites (one edge with no ends at all) or for collinear sites.
// Cells are worked out once, when the diagram is built; Region is a lookup.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class VoronoiDiagram {
public:
    VoronoiDiagram() = default;
    // Sites and tags have the same length; otherwise the diagram is empty and an error is logged.
    VoronoiDiagram(const std::vector<Vector2>& sites, const std::vector<uint32_t>& tags, float x, float y, float width,
                   float height);

    const std::vector<Vector2>& Region(Vector2 site) const;   // cell of the site at exactly that point; empty if none
    const std::vector<Vector2>& RegionAt(size_t index) const; // cell of the site at that index; empty if out of range
    uint32_t tag(size_t index) const { return index < tags_.size() ? tags_[index] : 0u; }
    size_t siteCount() const { return sites_.size(); }
    const std::vector<Vector2>& sites() const { return sites_; }
    double resolution() const { return resolution_; }          // integer steps per unit used for the sweep

private:
    std::vector<Vector2> sites_;
    std::vector<uint32_t> tags_;
    std::vector<std::vector<Vector2>> cells_;                  // by site index
    std::unordered_map<uint64_t, size_t> bySite_;              // the bits of a site's coordinates -> first index
    std::vector<Vector2> none_;                                // what an empty cell returns
    double resolution_ = 1.0;
};

}  // namespace gw
