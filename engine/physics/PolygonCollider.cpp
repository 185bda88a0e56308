/*
 * Turns a polygon outline, concave or not, into counter-clockwise triangles and hands them one by
 * one to a footprint sink. BuildFootprint shifts the outline by the collider's centre, asks
 * TriangulatePolygon for index triples and looks the corners up again. The splitting keeps no
 * state between calls: it cuts off convex corners that hold no other remaining point until three
 * corners are left.
 */
#include "engine/physics/PolygonCollider.h"

#include <cmath>

namespace gw {

float PolygonCollider::HalfHeight() const { return height * 0.5f; }

namespace {
// Twice the signed area of triangle abc: above 0 when a, b, c turn counter-clockwise, 0 when they
// lie on one line.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a corner that merely
// touches a candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}
}  // namespace

std::vector<int> TriangulatePolygon(const std::vector<Vector2>& pts) {
    std::vector<int> tris;
    int n = static_cast<int>(pts.size());
    if (n < 3) return tris;
    float area = 0.0f;
    // Shoelace sum, twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 2, and the
    // same points reversed give -2.
    for (int i = 0; i < n; ++i) area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
    if (std::fabs(area) < 1e-9f) return tris;
    std::vector<int> idx(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = area > 0.0f ? i : n - 1 - i;  // counter-clockwise
    // Ear clipping: O(n²), run once per outline when the collider is built.
    int guard = 0;
    while (idx.size() > 3 && guard < 4 * n * n) {
        ++guard;
        bool clipped = false;
        size_t m = idx.size();
        for (size_t i = 0; i < m; ++i) {
            int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            Vector2 a = pts[static_cast<size_t>(ia)], b = pts[static_cast<size_t>(ib)], c = pts[static_cast<size_t>(ic)];
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t k = 0; k < m && empty; ++k) {
                int ik = idx[k];
                if (ik == ia || ik == ib || ik == ic) continue;
                if (InTriangle(pts[static_cast<size_t>(ik)], a, b, c)) empty = false;
            }
            if (!empty) continue;
            tris.insert(tris.end(), {ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was found
    }
    // A finished run adds its last three corners here, n - 2 triangles in all; one that stopped
    // early has more than three left and adds none of them.
    if (idx.size() == 3) tris.insert(tris.end(), {idx[0], idx[1], idx[2]});
    return tris;
}

void PolygonCollider::BuildFootprint(FootprintSink& sink) const {
    std::vector<Vector2> local;
    local.reserve(points.size());
    for (const Vector2& p : points) local.push_back(p + Vector2(center.x, center.z));
    std::vector<int> tris = TriangulatePolygon(local);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector2 t[3] = {local[static_cast<size_t>(tris[i])], local[static_cast<size_t>(tris[i + 1])],
                        local[static_cast<size_t>(tris[i + 2])]};
        sink.ConvexPolygon(t, 3);
    }
}

}  // namespace gw
