/*
 * Builds all cells in the constructor; the lookups afterwards only read them. Sites are scaled to
 * integers for Boost's sweep, which serves only to tell which sites are neighbours. Each cell then
 * starts as the whole rectangle and is cut by ClipHalfPlane once per neighbour. Results are stored
 * by the caller's site index, and bySite_ maps exact coordinates to that index.
 */
#include "engine/geometry/Voronoi.h"

#include <cmath>
#include <cstring>

#include <boost/polygon/voronoi.hpp>

#include "engine/core/Log.h"
#include "engine/geometry/Polygon.h"

namespace gw {
namespace {

using IntPoint = boost::polygon::point_data<int32_t>;

// Packs the bits of x and y into one key, so a lookup needs the very same floats; a nearly equal
// point misses.
uint64_t SiteKey(Vector2 p) {
    const float x = p.x + 0.0f, y = p.y + 0.0f;   // -0 and +0 are the same point
    uint32_t a, b;
    std::memcpy(&a, &x, sizeof a);
    std::memcpy(&b, &y, sizeof b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

// The largest power of two, at most 1024, that keeps every scaled coordinate well inside
// 32 bits (Boost's exact predicates are made for 32-bit input).
double PickResolution(const std::vector<Vector2>& sites) {
    double maxAbs = 1.0;
    for (Vector2 s : sites) maxAbs = std::max({maxAbs, std::fabs(static_cast<double>(s.x)), std::fabs(static_cast<double>(s.y))});
    // Sites up to 4000 keep 1024, as 4096000 fits. At 4000000 the factor halves twice, to 256,
    // giving 1024000000, just under the limit of 2^30.
    double r = 1024.0;
    while (r > 1e-9 && maxAbs * r > 1073741824.0) r *= 0.5;
    return r;
}

}  // namespace

VoronoiDiagram::VoronoiDiagram(const std::vector<Vector2>& sites, const std::vector<uint32_t>& tags, float x, float y,
                               float width, float height) {
    if (sites.size() != tags.size()) {
        Log::Error("Voronoi diagram: {0} sites but {1} tags", sites.size(), tags.size());
        return;
    }
    sites_ = sites;
    tags_ = tags;
    cells_.assign(sites.size(), {});
    if (sites.empty()) return;
    // emplace keeps the first index when two sites share a point.
    for (size_t i = 0; i < sites.size(); ++i) bySite_.emplace(SiteKey(sites[i]), i);

    resolution_ = PickResolution(sites);
    std::vector<IntPoint> points;
    std::vector<Point2> rounded;   // the sites the sweep sees, back in diagram units
    points.reserve(sites.size());
    rounded.reserve(sites.size());
    for (Vector2 s : sites) {
        const auto ix = static_cast<int32_t>(std::llround(static_cast<double>(s.x) * resolution_));
        const auto iy = static_cast<int32_t>(std::llround(static_cast<double>(s.y) * resolution_));
        points.emplace_back(ix, iy);
        // Bisectors must come from the same rounded points the sweep used, or cells would not
        // match their neighbours. Dividing by a power of two adds no rounding error here.
        rounded.push_back({ix / resolution_, iy / resolution_});
    }
    boost::polygon::voronoi_diagram<double> vd;
    boost::polygon::construct_voronoi(points.begin(), points.end(), &vd);

    const std::vector<Point2> rect = Polygon::Rectangle(x, y, width, height);
    std::vector<Point2> ring, next;
    for (const auto& cell : vd.cells()) {
        const size_t self = cell.source_index();
        if (self >= sites.size()) continue;
        ring = rect;
        const Point2 s = rounded[self];
        // A lone site has no edges, so its cell stays the full rectangle.
        if (const auto* start = cell.incident_edge()) {
            const auto* e = start;
            do {
                const size_t other = e->twin()->cell()->source_index();
                if (other < rounded.size() && other != self) {
                    // Keep the side nearer to this site: dot(p, n - s) <= (|n|^2 - |s|^2) / 2.
                    const Point2 n = rounded[other];
                    const Point2 normal{n.x - s.x, n.y - s.y};
                    // For s = (0, 0) and n = (4, 0) the normal is (4, 0) and the offset 8, which
                    // keeps x <= 2, the midline.
                    const double offset = 0.5 * ((n.x * n.x + n.y * n.y) - (s.x * s.x + s.y * s.y));
                    Polygon::ClipHalfPlane(ring, normal, offset, next);
                    ring.swap(next);
                }
                e = e->next();
            } while (e != start && ring.size() >= 3);
        }
        // Nothing of the cell lies in the rectangle; its entry stays the empty ring assigned at
        // the start.
        if (ring.size() < 3) continue;
        std::vector<Vector2>& out = cells_[self];
        out.reserve(ring.size());
        for (const Point2& p : ring) out.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    }
}

// Takes the original coordinates, not the rounded ones. The returned reference points into the
// diagram and lasts no longer than it does.
const std::vector<Vector2>& VoronoiDiagram::Region(Vector2 site) const {
    auto it = bySite_.find(SiteKey(site));
    return it == bySite_.end() ? none_ : cells_[it->second];
}

const std::vector<Vector2>& VoronoiDiagram::RegionAt(size_t index) const {
    return index < cells_.size() ? cells_[index] : none_;
}

}  // namespace gw
