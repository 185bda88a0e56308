/*
 * Ring helpers that keep no state between calls. The area, centroid and containment loops let j
 * trail i, starting at the last point, so the closing edge needs no special case. ContainsConvex
 * takes its orientation from SignedArea. ClipHalfPlane writes each cut to a second buffer, so a
 * caller can apply several cuts by swapping the two.
 */
#include "engine/geometry/Polygon.h"

#include <cmath>

namespace gw::Polygon {

double SignedArea(const std::vector<Vector2>& ring) {
    if (ring.size() < 3) return 0.0;
    double a = 0.0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        a += static_cast<double>(ring[j].x) * ring[i].y - static_cast<double>(ring[i].x) * ring[j].y;
    return a * 0.5;
}

double SignedArea(const std::vector<Point2>& ring) {
    if (ring.size() < 3) return 0.0;
    double a = 0.0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) a += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
    return a * 0.5;
}

Vector2 Centroid(const std::vector<Vector2>& ring) {
    if (ring.empty()) return {0.0f, 0.0f};
    double a = 0.0, cx = 0.0, cy = 0.0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        double cross = static_cast<double>(ring[j].x) * ring[i].y - static_cast<double>(ring[i].x) * ring[j].y;
        a += cross;
        cx += (static_cast<double>(ring[j].x) + ring[i].x) * cross;
        cy += (static_cast<double>(ring[j].y) + ring[i].y) * cross;
    }
    // A ring with no area would divide by almost zero. Here a is twice the area, hence the 3
    // below: the unit square gives a = 2 and cx = 3, so x = 3 / 6 = 0.5.
    if (std::fabs(a) < 1e-12) return ring.front();
    return {static_cast<float>(cx / (3.0 * a)), static_cast<float>(cy / (3.0 * a))};
}

bool ContainsConvex(const std::vector<Vector2>& ring, Vector2 p, float eps) {
    if (ring.size() < 3) return false;
    // Flips the test for clockwise rings, whose inside lies to the right of each edge.
    const double sign = SignedArea(ring) >= 0.0 ? 1.0 : -1.0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const double ex = static_cast<double>(ring[i].x) - ring[j].x, ey = static_cast<double>(ring[i].y) - ring[j].y;
        const double len = std::sqrt(ex * ex + ey * ey);
        // A repeated point makes an edge without direction, and dividing by its length would fail.
        if (len <= 0.0) continue;
        // Distance of p to the left of the edge (for a counter-clockwise ring, inside is left).
        const double left = (ex * (static_cast<double>(p.y) - ring[j].y) - ey * (static_cast<double>(p.x) - ring[j].x)) / len;
        if (left * sign < -static_cast<double>(eps)) return false;
    }
    return true;
}

// The input and out must be different vectors, since out is cleared before ring is read.
void ClipHalfPlane(const std::vector<Point2>& ring, Point2 normal, double offset, std::vector<Point2>& out) {
    out.clear();
    const size_t n = ring.size();
    if (n == 0) return;
    auto side = [&](const Point2& p) { return normal.x * p.x + normal.y * p.y - offset; };   // <= 0 is kept
    auto push = [&](Point2 p) {
        if (!out.empty() && std::fabs(out.back().x - p.x) < 1e-9 && std::fabs(out.back().y - p.y) < 1e-9) return;
        out.push_back(p);
    };
    for (size_t i = 0; i < n; ++i) {
        const Point2& a = ring[i];
        const Point2& b = ring[(i + 1) % n];
        const double da = side(a), db = side(b);
        if (da <= 0.0) push(a);
        // Strict signs on both ends: a corner exactly on the line was already pushed as a kept
        // point. With da = -1 and db = 3, t is 0.25.
        if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0)) {
            const double t = da / (da - db);
            push({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    // The merge in push compares neighbours only, so the last point is checked against the first
    // here.
    if (out.size() > 1 && std::fabs(out.back().x - out.front().x) < 1e-9 && std::fabs(out.back().y - out.front().y) < 1e-9)
        out.pop_back();
}

std::vector<Point2> Rectangle(double x, double y, double width, double height) {
    return {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
}

}  // namespace gw::Polygon
