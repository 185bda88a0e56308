#include "game/ship/SeaRoute.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace gw {

namespace {

// The layers whose still, solid colliders stand in a ship's way: island shores and rocks,
// towers on the beach, and whatever a scene puts in the sea without a layer of its own.
constexpr uint32_t kSolidLayers = Layers::Mask(Layers::Islands) | Layers::Mask(Layers::Default) |
                                  Layers::Mask(Layers::Ships);

constexpr uint8_t kOpen = 0, kNear = 1, kBlocked = 2;   // cell states
constexpr float kBlockedCost = 12.0f;   // a unit sailed out of cells too close to a shore, against open water
constexpr float kEscapeCell = 1.5f;     // units: cells of the way out of the rocks, fine enough for a gap a beam wide

// A footprint piece in world (x, z): a circle, or a convex polygon of 3 to 8 points.
struct Piece {
    bool circle = false;
    Vector2 centre{0.0f};
    float radius = 0.0f;
    std::array<Vector2, 8> pts{};
    int count = 0;
    Vector2 lo{0.0f}, hi{0.0f};   // bounding box
};

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Distance from a point to a piece: 0 inside it.
float Distance(const Piece& k, Vector2 p) {
    if (k.circle) return std::max(0.0f, glm::length(p - k.centre) - k.radius);
    bool pos = false, neg = false;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < k.count; ++i) {
        const Vector2 a = k.pts[static_cast<size_t>(i)], b = k.pts[static_cast<size_t>((i + 1) % k.count)];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        (cross >= 0.0f ? pos : neg) = true;
        best = std::min(best, SegmentDistance(p, a, b));
    }
    return pos && neg ? best : 0.0f;   // on one side of every edge: inside
}

// Collects a collider's footprint pieces in world coordinates.
class WorldPieces : public FootprintSink {
public:
    WorldPieces(const Transform& t, std::vector<Piece>& out) : t_(t), out_(out) {
        const Vector3 s = t.lossyScale();
        scale_ = std::max(std::fabs(s.x), std::fabs(s.z));
    }
    void Circle(Vector2 centre, float radius) override {
        Piece k;
        k.circle = true;
        k.centre = World(centre);
        k.radius = radius * scale_;
        k.lo = k.centre - Vector2(k.radius);
        k.hi = k.centre + Vector2(k.radius);
        out_.push_back(k);
    }
    void Box(Vector2 centre, Vector2 half) override {
        const Vector2 corners[4] = {centre + Vector2(-half.x, -half.y), centre + Vector2(half.x, -half.y),
                                    centre + Vector2(half.x, half.y), centre + Vector2(-half.x, half.y)};
        ConvexPolygon(corners, 4);
    }
    void ConvexPolygon(const Vector2* points, int count) override {
        if (count < 3) return;
        Piece k;
        k.count = std::min(count, 8);
        k.lo = Vector2(std::numeric_limits<float>::max());
        k.hi = -k.lo;
        for (int i = 0; i < k.count; ++i) {
            const Vector2 w = World(points[i]);
            k.pts[static_cast<size_t>(i)] = w;
            k.lo = glm::min(k.lo, w);
            k.hi = glm::max(k.hi, w);
        }
        out_.push_back(k);
    }

private:
    Vector2 World(Vector2 local) const {
        const Vector3 w = t_.TransformPoint(Vector3(local.x, 0.0f, local.y));
        return Vector2(w.x, w.z);
    }
    const Transform& t_;
    std::vector<Piece>& out_;
    float scale_ = 1.0f;
};

bool IsStillSolid(const Collider* c) {
    // At the water line: something standing wholly above or below the sea is no shore.
    return c && !c->isTrigger && !c->attachedRigidbody() && c->MinY() <= 1.0f && c->MaxY() >= 0.0f;
}

// The still solids touching a circle of the sea, in a stable order.
std::vector<Collider*> StillSolids(Vector2 centre, float radius) {
    std::vector<Collider*> found = Physics::OverlapSphere(Vector3(centre.x, 0.5f, centre.y), radius, kSolidLayers);
    found.erase(std::remove_if(found.begin(), found.end(), [](Collider* c) { return !IsStillSolid(c); }), found.end());
    std::sort(found.begin(), found.end());
    return found;
}

uint64_t Fingerprint(const std::vector<Collider*>& solids) {
    uint64_t h = 1469598103934665603ull;   // FNV-1a over the colliders' identities
    for (Collider* c : solids) {
        h ^= static_cast<uint64_t>(reinterpret_cast<uintptr_t>(c));
        h *= 1099511628211ull;
    }
    return h ^ solids.size();
}

}  // namespace

struct SeaRoute::Grid {
    Vector2 origin{0.0f};   // world (x, z) of the corner of cell (0, 0)
    float cell = 6.0f;
    int w = 0, h = 0;
    std::vector<uint8_t> cells;
    std::vector<Piece> pieces;   // what was drawn (kept for RoomAt)
    Vector2 centre{0.0f};   // the circle the solids were gathered from
    float radius = 0.0f;

    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    int Index(int x, int y) const { return y * w + x; }
    void CellOf(Vector2 p, int& x, int& y) const {
        x = static_cast<int>(std::floor((p.x - origin.x) / cell));
        y = static_cast<int>(std::floor((p.y - origin.y) / cell));
    }
    Vector2 Centre(int x, int y) const {
        return origin + Vector2((static_cast<float>(x) + 0.5f) * cell, (static_cast<float>(y) + 0.5f) * cell);
    }
    uint8_t At(Vector2 p) const {
        int x, y;
        CellOf(p, x, y);
        return InBounds(x, y) ? cells[static_cast<size_t>(Index(x, y))] : kBlocked;
    }
    // Marks the cells within clearance (blocked) and clearance + margin (near) of a piece.
    void Draw(const Piece& k, float clearance, float margin) {
        const float reach = clearance + margin;
        int x0, y0, x1, y1;
        CellOf(k.lo - Vector2(reach), x0, y0);
        CellOf(k.hi + Vector2(reach), x1, y1);
        x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w - 1), y1 = std::min(y1, h - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                uint8_t& c = cells[static_cast<size_t>(Index(x, y))];
                if (c == kBlocked) continue;
                const float d = Distance(k, Centre(x, y));
                if (d < clearance) c = kBlocked;
                else if (d < reach) c = kNear;
            }
    }
    // The neighbours a way may step to from cell i, out of eight: a blocked cell may be left
    // (a ship pressed against the rocks gets out the shortest way) but never entered from a
    // cell outside it, and no corner is cut between two blocked cells. Calls
    // step(j, state of cell j, whether the step is diagonal).
    template <class Step>
    void Steps(int i, Step&& step) const {
        static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1}, kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
        const int x = i % w, y = i / w;
        const bool fromBlocked = cells[static_cast<size_t>(i)] == kBlocked;
        for (int k = 0; k < 8; ++k) {
            const int nx = x + kDx[k], ny = y + kDy[k];
            if (!InBounds(nx, ny)) continue;
            const int j = Index(nx, ny);
            const uint8_t c = cells[static_cast<size_t>(j)];
            if (c == kBlocked && !fromBlocked) continue;
            if (k >= 4 && !fromBlocked && (cells[static_cast<size_t>(Index(nx, y))] == kBlocked ||
                                           cells[static_cast<size_t>(Index(x, ny))] == kBlocked))
                continue;
            step(j, c, k >= 4);
        }
    }
    // The centres of the cells from the start of a search to cell i, along its parents.
    std::vector<Vector2> Way(int i, const std::vector<int>& parent) const {
        std::vector<Vector2> way;
        for (; i >= 0; i = parent[static_cast<size_t>(i)]) way.push_back(Centre(i % w, i / w));
        std::reverse(way.begin(), way.end());
        return way;
    }
    // Whether a straight run from a to b crosses no blocked cell and, between two points in
    // open water, no near-coast cell either (so pulling a course straight keeps its offing).
    bool Clear(Vector2 a, Vector2 b, bool keepOffing = true) const {
        const uint8_t ea = At(a), eb = At(b);
        if (ea == kBlocked && eb == kBlocked) return false;
        const bool keepOff = keepOffing && ea == kOpen && eb == kOpen;
        const float len = glm::length(b - a);
        const int steps = std::max(1, static_cast<int>(std::ceil(len / (cell * 0.5f))));
        for (int i = 0; i <= steps; ++i) {
            const uint8_t c = At(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
            if (c == kBlocked && !(i == 0 && ea == kBlocked)) return false;
            if (keepOff && c == kNear) return false;
        }
        return true;
    }
};

namespace {

// A way of cells pulled straight: from each kept point on to the farthest point of the way it
// can see, each appended to `out` (the first point, the start, is not).
void PullStraight(const SeaRoute::Grid& g, const std::vector<Vector2>& way, bool keepOffing,
                  std::vector<Vector2>& out) {
    for (size_t at = 0; at + 1 < way.size();) {
        size_t next = at + 1;
        for (size_t k = way.size() - 1; k > at + 1; --k)
            if (g.Clear(way[at], way[k], keepOffing)) {
                next = k;
                break;
            }
        out.push_back(way[next]);
        at = next;
    }
}

std::vector<Piece> Pieces(const std::vector<Collider*>& solids, const std::vector<SeaRoute::Avoid>& avoid) {
    std::vector<Piece> pieces;
    for (Collider* c : solids) {
        WorldPieces sink(c->transform(), pieces);
        c->BuildFootprint(sink);
    }
    for (const SeaRoute::Avoid& a : avoid) {
        Piece k;
        k.circle = true;
        k.centre = a.at;
        k.radius = a.radius;
        k.lo = a.at - Vector2(a.radius);
        k.hi = a.at + Vector2(a.radius);
        pieces.push_back(k);
    }
    return pieces;
}

float Nearest(const std::vector<Piece>& pieces, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    for (const Piece& k : pieces) best = std::min(best, Distance(k, p));
    return best;
}

// The way out for a ship caught among rocks (nearer a shore than its clearance): on a fine
// grid round it, through any gap a beam fits through (cells clear of the hull's core), to the
// nearest water with the whole clearance. Empty when there is none.
std::vector<Vector2> Escape(Vector2 from, const std::vector<Piece>& pieces, const SeaRoute::Settings& s) {
    SeaRoute::Grid g;
    g.cell = kEscapeCell;
    const float reach = 3.0f * s.clearance + 24.0f;
    g.origin = from - Vector2(reach);
    g.w = g.h = static_cast<int>(std::ceil(2.0f * reach / g.cell));
    g.cells.assign(static_cast<size_t>(g.w) * static_cast<size_t>(g.h), kOpen);
    // Here blocked is the core (no beam fits), near is tight water, open is where the hull fits.
    const float core = std::min(s.core, s.clearance);
    for (const Piece& k : pieces)
        if (k.hi.x >= g.origin.x - s.clearance && k.lo.x <= g.origin.x + reach * 2.0f + s.clearance &&
            k.hi.y >= g.origin.y - s.clearance && k.lo.y <= g.origin.y + reach * 2.0f + s.clearance)
            g.Draw(k, core, s.clearance - core);
    int sx, sy;
    g.CellOf(from, sx, sy);
    const int start = g.Index(std::clamp(sx, 0, g.w - 1), std::clamp(sy, 0, g.h - 1));
    const size_t n = g.cells.size();
    std::vector<float> cost(n, std::numeric_limits<float>::max());
    std::vector<int> parent(n, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[static_cast<size_t>(start)] = 0.0f;
    open.push({0.0f, start});
    int out = -1;
    while (!open.empty()) {
        const auto [c0, i] = open.top();
        open.pop();
        if (c0 > cost[static_cast<size_t>(i)]) continue;
        if (g.cells[static_cast<size_t>(i)] == kOpen) {
            out = i;
            break;
        }
        g.Steps(i, [&](int j, uint8_t c, bool diagonal) {
            const float step = (diagonal ? 1.41421356f : 1.0f) * g.cell * (c == kBlocked ? 20.0f : 1.0f);
            if (cost[static_cast<size_t>(i)] + step < cost[static_cast<size_t>(j)]) {
                cost[static_cast<size_t>(j)] = cost[static_cast<size_t>(i)] + step;
                parent[static_cast<size_t>(j)] = i;
                open.push({cost[static_cast<size_t>(j)], j});
            }
        });
    }
    std::vector<Vector2> points;
    if (out < 0) return points;
    std::vector<Vector2> way = g.Way(out, parent);
    way.front() = from;
    PullStraight(g, way, false, points);
    return points;
}

}  // namespace

SeaRoute SeaRoute::Find(Vector2 from, Vector2 to, const Settings& s, const std::vector<Avoid>& avoid) {
    SeaRoute route;
    auto grid = std::make_shared<Grid>();
    Grid& g = *grid;
    const Vector2 lo = glm::min(from, to) - Vector2(s.pad), hi = glm::max(from, to) + Vector2(s.pad);
    g.cell = std::max(1.0f, s.cell);
    auto dims = [&] {
        g.w = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / g.cell)));
        g.h = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) / g.cell)));
    };
    dims();
    while (static_cast<int64_t>(g.w) * g.h > std::max(1, s.maxCells)) {
        g.cell *= 1.25f;
        dims();
    }
    g.origin = lo;
    g.cells.assign(static_cast<size_t>(g.w) * static_cast<size_t>(g.h), kOpen);
    g.centre = (lo + hi) * 0.5f;
    g.radius = glm::length(hi - lo) * 0.5f + s.clearance + s.margin;

    const std::vector<Collider*> solids = StillSolids(g.centre, g.radius);
    route.stamp_ = Fingerprint(solids);
    g.pieces = Pieces(solids, avoid);
    const std::vector<Piece>& pieces = g.pieces;
    for (const Piece& k : pieces) g.Draw(k, s.clearance, s.margin);
    route.grid_ = grid;

    // Caught among rocks: first the way out, then on from where it ends.
    if (Nearest(pieces, from) < s.clearance) {
        route.points_ = Escape(from, pieces, s);
        route.escape_ = route.points_.size();
        if (!route.points_.empty()) from = route.points_.back();
    }

    int sx, sy, gx, gy;
    g.CellOf(from, sx, sy);
    g.CellOf(to, gx, gy);
    sx = std::clamp(sx, 0, g.w - 1), sy = std::clamp(sy, 0, g.h - 1);
    gx = std::clamp(gx, 0, g.w - 1), gy = std::clamp(gy, 0, g.h - 1);
    const int start = g.Index(sx, sy);
    int goal = g.Index(gx, gy);
    route.reachesGoal_ = g.cells[static_cast<size_t>(goal)] != kBlocked;
    if (!route.reachesGoal_) {
        // The goal is in the rocks or ashore: aim for the nearest cell the hull fits in.
        int best = -1;
        float bestD = std::numeric_limits<float>::max();
        for (int r = 1; r < std::max(g.w, g.h) && best < 0; ++r)
            for (int y = gy - r; y <= gy + r; ++y)
                for (int x = gx - r; x <= gx + r; ++x) {
                    if ((std::abs(x - gx) != r && std::abs(y - gy) != r) || !g.InBounds(x, y)) continue;
                    if (g.cells[static_cast<size_t>(g.Index(x, y))] == kBlocked) continue;
                    const float d = glm::length(g.Centre(x, y) - to);
                    if (d < bestD) bestD = d, best = g.Index(x, y);
                }
        if (best < 0) return route;   // nowhere the hull fits
        goal = best;
    }

    // A* over 8 neighbours. A blocked cell may be left (a ship pressed against the rocks
    // gets out the shortest way) but never entered from water the hull fits in.
    const size_t n = g.cells.size();
    std::vector<float> cost(n, std::numeric_limits<float>::max());
    std::vector<int> parent(n, -1);
    std::vector<uint8_t> closed(n, 0);
    auto heuristic = [&](int i) {
        const float dx = static_cast<float>(std::abs(i % g.w - goal % g.w));
        const float dy = static_cast<float>(std::abs(i / g.w - goal / g.w));
        return (std::max(dx, dy) + 0.41421356f * std::min(dx, dy)) * g.cell;
    };
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[static_cast<size_t>(start)] = 0.0f;
    open.push({heuristic(start), start});
    int reached = -1, nearest = start;
    float nearestH = heuristic(start);
    while (!open.empty()) {
        const int i = open.top().second;
        open.pop();
        if (closed[static_cast<size_t>(i)]) continue;
        closed[static_cast<size_t>(i)] = 1;
        if (i == goal) {
            reached = i;
            break;
        }
        if (const float hi2 = heuristic(i); hi2 < nearestH) nearestH = hi2, nearest = i;
        g.Steps(i, [&](int j, uint8_t c, bool diagonal) {
            // Through the rocks only as far as it takes to get out of them.
            const float weight = c == kBlocked ? kBlockedCost : (c == kNear ? s.nearCost : 1.0f);
            const float step = (diagonal ? 1.41421356f : 1.0f) * g.cell * weight;
            const float next = cost[static_cast<size_t>(i)] + step;
            if (next < cost[static_cast<size_t>(j)]) {
                cost[static_cast<size_t>(j)] = next;
                parent[static_cast<size_t>(j)] = i;
                open.push({next + heuristic(j), j});
            }
        });
    }
    if (reached < 0) {
        reached = nearest;   // walled off: as near as the water goes
        route.reachesGoal_ = false;
    }

    // The cells of the way, then pulled straight: from each kept point, on to the farthest
    // cell of the way it can see.
    std::vector<Vector2> way = g.Way(reached, parent);
    if (!way.empty()) way.front() = from;
    if (route.reachesGoal_) way.back() = to;
    if (way.size() == 1 && route.escape_ > 0) way.push_back(route.reachesGoal_ ? to : way.back());
    PullStraight(g, way, true, route.points_);
    if (route.points_.size() == route.escape_) route.points_.push_back(route.reachesGoal_ ? to : way.back());
    return route;
}

bool SeaRoute::Clear(Vector2 a, Vector2 b, bool keepOffing) const {
    return grid_ && Inside(a) && Inside(b) && grid_->Clear(a, b, keepOffing);
}

float SeaRoute::RoomAt(Vector2 p) const { return grid_ ? Nearest(grid_->pieces, p) : std::numeric_limits<float>::max(); }

bool SeaRoute::Fits(Vector2 p) const { return grid_ && Inside(p) && grid_->At(p) != kBlocked; }

bool SeaRoute::Inside(Vector2 p) const {
    if (!grid_) return false;
    int x, y;
    grid_->CellOf(p, x, y);
    return grid_->InBounds(x, y);
}

bool SeaRoute::SolidsChanged() const {
    if (!grid_) return false;
    return Fingerprint(StillSolids(grid_->centre, grid_->radius)) != stamp_;
}

}  // namespace gw
