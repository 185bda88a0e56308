/*
 * Checks that a Voronoi diagram cuts a square into the cells nearest to each site. The main test
 * runs a table of layouts and compares every diagram with a brute-force search over a grid of
 * sample points. Two smaller tests pin down the border between two sites and the handling of empty
 * cells, repeated sites and mismatched input. Cells are read either by site point or by index, and
 * a ring with fewer than three points counts as no cell.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/geometry/Polygon.h"
#include "engine/geometry/Voronoi.h"

using namespace gw;

namespace {

constexpr float kSize = 4000.0f;

// Tags equal to the site's index, so a test can tell whether tags stay with their sites.
std::vector<uint32_t> Tags(size_t n) {
    std::vector<uint32_t> t(n);
    for (size_t i = 0; i < n; ++i) t[i] = static_cast<uint32_t>(i);
    return t;
}

std::vector<Vector2> Scattered(int n, unsigned seed) {
    // A fixed seed repeats the same layout on every run, so a failing case can be reproduced.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(0.0f, kSize);
    std::vector<Vector2> s;
    for (int i = 0; i < n; ++i) s.emplace_back(d(rng), d(rng));
    return s;
}

// The name labels failures through SCOPED_TRACE.
struct Layout {
    std::string name;
    std::vector<Vector2> sites;
};

}  // namespace

// The cells of each layout partition the rectangle: every cell is counter-clockwise, the
// areas add up to the rectangle's, and every sampled point lies in the cell of its nearest site.
TEST(Voronoi, CellsPartitionTheRectangle) {
    const std::vector<Layout> layouts = {
        {"one site", {{1234, 777}}},
        {"two sites", {{1000, 2000}, {3000, 2000}}},
        {"collinear", {{500, 1000}, {1500, 1000}, {2500, 1000}, {3900, 1000}}},
        {"collinear diagonal", {{100, 100}, {1000, 1000}, {2000, 2000}, {3000, 3000}}},
        {"on the edge and corner", {{0, 2000}, {2000, 2000}, {4000, 4000}, {2000, 0}}},
        {"outside the rectangle", {{-600, 2000}, {1000, 2000}, {5000, 5000}}},
        {"grid", {{1000, 1000}, {3000, 1000}, {1000, 3000}, {3000, 3000}, {2000, 2000}}},
        {"scattered 60", Scattered(60, 7)},
        {"scattered 200", Scattered(200, 11)},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        VoronoiDiagram d(l.sites, Tags(l.sites.size()), 0, 0, kSize, kSize);
        double total = 0.0;
        for (size_t i = 0; i < l.sites.size(); ++i) {
            const auto& ring = d.Region(l.sites[i]);
            // Compares addresses: both lookups must return the same stored ring, not two equal
            // copies.
            EXPECT_EQ(&ring, &d.RegionAt(i));
            EXPECT_EQ(d.tag(i), i);
            // A site can end up without a cell, for example when it lies outside the rectangle. It
            // then adds no area.
            if (ring.size() < 3) continue;
            const double a = Polygon::SignedArea(ring);
            EXPECT_GT(a, 0.0) << "site " << i << " is not counter-clockwise";
            total += a;
            for (Vector2 p : ring) {
                EXPECT_GE(p.x, -0.01f);
                EXPECT_LE(p.x, kSize + 0.01f);
                EXPECT_GE(p.y, -0.01f);
                EXPECT_LE(p.y, kSize + 0.01f);
            }
        }
        // The cells must add up to 16,000,000. A gap lowers the sum and an overlap raises it.
        EXPECT_NEAR(total, static_cast<double>(kSize) * kSize, 1.0);
        for (int gx = 0; gx <= 40; ++gx)
            for (int gy = 0; gy <= 40; ++gy) {
                // Samples every 100 units, including the rectangle's edges and corners.
                const Vector2 p(kSize * static_cast<float>(gx) / 40.0f, kSize * static_cast<float>(gy) / 40.0f);
                size_t best = 0;
                // Keeps the two smallest distances. The gap between them tells how close the point
                // is to a border.
                float bestD = 1e30f, second = 1e30f;
                for (size_t i = 0; i < l.sites.size(); ++i) {
                    const float dd = glm::length(p - l.sites[i]);
                    if (dd < bestD) {
                        // The former nearest becomes the second nearest, so its distance must be
                        // saved before it is overwritten.
                        second = bestD;
                        bestD = dd;
                        best = i;
                    } else if (dd < second) {
                        second = dd;
                    }
                }
                // Near a border rounding may put the point in either cell, so it proves nothing.
                if (second - bestD < 0.05f) continue;   // on a border between two cells
                EXPECT_TRUE(Polygon::ContainsConvex(d.RegionAt(best), p, 0.01f))
                    << "(" << p.x << ", " << p.y << ") should be in the cell of site " << best;
            }
    }
}

TEST(Voronoi, TwoSitesSplitHalfWay) {
    // Diagram points of two islands 1000 apart: the border lies half way.
    VoronoiDiagram d({{2000, 2000}, {3000, 2000}}, {0, 1}, 0, 0, kSize, kSize);
    const auto& west = d.Region({2000, 2000});
    // The border is at x = 2500, and the samples lie one unit to either side of it.
    EXPECT_TRUE(Polygon::ContainsConvex(west, {2499, 2000}, 0.0f));
    EXPECT_FALSE(Polygon::ContainsConvex(west, {2501, 2000}, 0.0f));
    EXPECT_TRUE(Polygon::ContainsConvex(d.Region({3000, 2000}), {2501, 2000}, 0.0f));
    // The west cell runs from x = 0 to 2500 over the full height of 4000.
    EXPECT_NEAR(Polygon::SignedArea(west), 2500.0 * 4000.0, 0.5);
    // The easternmost cell ends at the rectangle's edge.
    float maxX = 0.0f;
    for (Vector2 p : d.Region({3000, 2000})) maxX = std::max(maxX, p.x);
    EXPECT_FLOAT_EQ(maxX, kSize);
}

TEST(Voronoi, EmptyCellsAndBadInput) {
    // A site far outside gets no cell; a second site at the same point gets none either.
    VoronoiDiagram far({{-20000, 2000}, {1000, 2000}, {1000, 2000}}, {0, 1, 2}, 0, 0, kSize, kSize);
    // The border between x = -20000 and x = 1000 falls at -9500, outside the rectangle, so nothing
    // is left for the far site.
    EXPECT_LT(far.RegionAt(0).size(), 3u);
    // Either of the two equal sites may get the cell, so the test looks for the one that did. 3 -
    // withCell is then the other: 1 gives 2, and 2 gives 1.
    const size_t withCell = far.RegionAt(1).size() >= 3 ? 1 : 2;
    EXPECT_NEAR(Polygon::SignedArea(far.RegionAt(withCell)), static_cast<double>(kSize) * kSize, 1.0);
    EXPECT_LT(far.RegionAt(3 - withCell).size(), 3u);
    EXPECT_TRUE(far.Region({7, 7}).empty());   // not a site

    // Capture must start before the constructor runs, since that is where the message is logged.
    Log::StartCapture();
    VoronoiDiagram bad({{1, 1}, {2, 2}}, {0}, 0, 0, kSize, kSize);
    // When the counts differ no sites are kept, and lookups return an empty ring.
    EXPECT_EQ(bad.siteCount(), 0u);
    EXPECT_TRUE(bad.Region({1, 1}).empty());
    EXPECT_TRUE(Log::Contains("Voronoi diagram: 2 sites but 1 tags"));
    Log::StopCapture();
}
