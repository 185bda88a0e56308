/*
 * Works out signed distances to shapes and paints pictures from them. Coverage turns a distance
 * into an alpha, Cover finds the pixels a shape touches, and Layer and Erase go through it to
 * change the float buffer px_. Layers mix in the order they are called. The texture sees none of
 * this until Done rounds the buffer to bytes, so painting after Done needs another Done.
 */
#include "game/art/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace Sdf {
float Circle(Vector2 p, Vector2 c, float r) { return glm::length(p - c) - r; }

// Measures against the box shrunk by r, then grows the result by r, which rounds the corners. With
// half (10, 5) and r 2, a point 12 to the right of c has q = (4, -3) and gives 4 - 2 = 2. Keep r
// within the smaller half side, or the shrunken box has a negative size.
float RoundBox(Vector2 p, Vector2 c, Vector2 half, float r) {
    Vector2 q = glm::abs(p - c) - half + Vector2(r);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float r) {
    const Vector2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // The clamp keeps the nearest point between a and b, which makes the ends round. A segment of
    // no length becomes a disc at a instead of dividing by zero.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - r;
}

float Polygon(Vector2 p, const std::vector<Vector2>& v) { return PolygonShape(v)(p); }

// The largest distance past one of the edges: exact inside and along the edges, which is all
// one pixel of anti-aliasing needs.
float Convex(Vector2 p, std::initializer_list<Vector2> corners) {
    const Vector2* v = corners.begin();
    const size_t n = corners.size();
    float d = -1e9f;
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = v[i], b = v[(i + 1) % n];
        // Clockwise corners would flip the sign, and two equal neighbours leave no direction to
        // normalise.
        Vector2 normal = glm::normalize(Vector2(b.y - a.y, a.x - b.x));   // outward for a counter-clockwise polygon
        d = std::max(d, glm::dot(p - a, normal));
    }
    return d;
}

float Triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float d = std::min({Segment(p, a, b, 0.0f), Segment(p, b, c, 0.0f), Segment(p, c, a, 0.0f)});
    auto side = [&](Vector2 u, Vector2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    // A point inside lies on the same side of the three edges, whichever way they wind.
    bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return inside ? -d : d;
}

PolygonShape::PolygonShape(const std::vector<Vector2>& v) {
    if (v.size() < 3) return;
    edges_.reserve(v.size());
    // j trails i, so the first edge closes the ring. Fewer than three corners leave no edges, and
    // queries then answer "far outside".
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vector2 e = v[j] - v[i];
        const float len2 = glm::dot(e, e);
        edges_.push_back({v[i], e, len2 > 0.0f ? 1.0f / len2 : 0.0f});
    }
}

float PolygonShape::operator()(Vector2 p) const {
    if (edges_.empty()) return 1e9f;
    float d = 1e30f;
    bool inside = false;
    for (const Edge& ed : edges_) {
        const Vector2 w = p - ed.a;
        const Vector2 b = w - ed.e * std::clamp(glm::dot(w, ed.e) * ed.invLen2, 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Crossings of a ray to +x, for the inside test (the edge runs from a to a + e).
        const float ay = ed.a.y, by = ed.a.y + ed.e.y;
        // Counting only one end of an edge as above p.y makes a shared corner count once, and it
        // skips level edges, where ed.e.y would be a zero divisor.
        if ((ay > p.y) != (by > p.y) && p.x < ed.e.x * (p.y - ay) / ed.e.y + ed.a.x) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
}  // namespace Sdf

SpriteCanvas::SpriteCanvas(int w, int h, const char* name)
    : t_(Texture::Create(w, h, name)), px_(static_cast<size_t>(w * h), Color::Clear()) {}

template <typename Paint>
void SpriteCanvas::Cover(const std::function<float(Vector2)>& dist, Paint paint) {
    const int w = t_->width(), h = t_->height();
    const int block = skipByBlocks_ ? 8 : 1;
    const float reach = static_cast<float>(block) * 0.7072f + 0.5f;   // centre to corner, plus the fringe
    for (int by = 0; by < h; by += block)
        for (int bx = 0; bx < w; bx += block) {
            const int ex = std::min(bx + block, w), ey = std::min(by + block, h);
            bool full = false;
            if (block > 1) {
                const float d = dist(Vector2(static_cast<float>(bx + ex) * 0.5f, static_cast<float>(by + ey) * 0.5f));
                // With blocks of 8, reach is about 6.16. A centre 7 away leaves the block's
                // corners at least 1.3 outside, beyond the half pixel of fringe.
                if (d > reach) continue;
                full = d < -reach;
            }
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                    const float a = full ? 1.0f : Sdf::Coverage(dist(p));
                    if (a > 0.0f) paint(static_cast<size_t>(y * w + x), p, a);
                }
        }
}

void SpriteCanvas::Layer(const std::function<float(Vector2)>& dist, const std::function<Color(Vector2)>& color) {
    Cover(dist, [&](size_t i, Vector2 p, float a) {
        Color c = color(p);
        c.a *= a;
        Color& d = px_[i];
        // Colours are weighted by alpha and divided by the joint alpha oa. White at 0.5 over clear
        // stays white at 0.5, so soft edges do not darken.
        float oa = c.a + d.a * (1.0f - c.a);
        if (oa <= 0.0f) return;
        d = {(c.r * c.a + d.r * d.a * (1 - c.a)) / oa, (c.g * c.a + d.g * d.a * (1 - c.a)) / oa,
             (c.b * c.a + d.b * d.a * (1 - c.a)) / oa, oa};
    });
}

void SpriteCanvas::Erase(const std::function<float(Vector2)>& dist) {
    // Only alpha shrinks; a fully erased pixel keeps its colour, which then weighs nothing in
    // later layers.
    Cover(dist, [&](size_t i, Vector2, float a) { px_[i].a *= 1.0f - a; });
}

std::shared_ptr<Texture> SpriteCanvas::Done() {
    // The clamp comes before the cast because a value above 255 would not fit in a byte.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < t_->height(); ++y)
        for (int x = 0; x < t_->width(); ++x) {
            const Color& c = px_[static_cast<size_t>(y * t_->width() + x)];
            t_->SetPixel(x, y, b(c.r), b(c.g), b(c.b), b(c.a));
        }
    t_->MarkDirty();
    return t_;
}

}  // namespace gw
