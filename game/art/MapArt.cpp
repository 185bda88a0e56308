/*
 * Paints the small pictures the maps show: island icons, arrows, dots, rings, a grid tile and a
 * star. Each shape is a function giving a pixel's signed distance to an edge, negative inside, and
 * layers are laid one over another, so the wider layer underneath has to come first. The textures
 * are handed back as callbacks still to be painted, which is why those callbacks hold copies of
 * the sizes and outlines they need. The island icon writes its own pixels, the other pictures go
 * through SpriteCanvas, and the flag sprites are left to ClothArt.
 */
#include "game/art/MapArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/ArtPalette.h"
#include "game/art/ClothArt.h"
#include "game/art/SpritePainter.h"

namespace gw::MapArt {
namespace {
using Sdf::Circle;
using Sdf::RoundBox;
using Sdf::Segment;

// Laid under a lighter shape, so that a border of it shows around the edge.
const Color kRim(0.05f, 0.08f, 0.12f, 0.9f);

// An arrow pointing up (+y) of the given size, centred.
float ArrowShape(Vector2 p, float s, float grow) {
    // Corners as shares of the size: the tip, the right tail, the notch between the tails, the
    // left tail. At s = 32 the tip is at (16, 29.4) and the notch at (16, 10.2).
    const std::vector<Vector2> ring = {{s * 0.5f, s * 0.92f}, {s * 0.84f, s * 0.12f}, {s * 0.5f, s * 0.32f}, {s * 0.16f, s * 0.12f}};
    // A positive grow moves the edge out by that many pixels and a negative one draws it in, so a
    // rim and its filling can come from one outline.
    return Sdf::Polygon(p, ring) - grow;
}

// A star with one point straight up. The result is a difference along the ray from c, not the true
// distance to the edge, so it is exact only where it is zero.
float StarShape(Vector2 p, Vector2 c, float r) {
    Vector2 q = p - c;
    float a = std::atan2(q.y, q.x), d = glm::length(q);
    // Folds the angle into one fifth of a turn, with a point at the middle of the fold. Adding 2.5
    // pi keeps the angle positive for fmod, as atan2 can return down to -pi. At a = pi/2 the fold
    // gives 0, so k = 1 and the edge lies at r; halfway between points k = 0.81 and the edge lies
    // at about 0.71 r.
    float k = std::cos(std::fmod(a + Mathf::PI * 2.5f, 2.0f * Mathf::PI / 5.0f) - Mathf::PI / 5.0f);
    return d - r * (0.5f + 0.5f * k * k * k * k);
}
}  // namespace

// The callback keeps its own copy of the outline, so the caller's vector need not outlive this
// call.
std::shared_ptr<Texture> IslandIcon(const std::vector<Vector2>& outline, float extent, int size) {
    // Painted straight into the texture, one distance to the shore per pixel and only around
    // the island, when the map first shows it: a picture is asked for every island each time
    // the sea is built.
    return Texture::CreateLazy(size, size, "island icon", [outline, extent, size](Texture& t) {
        Texture* tex = &t;
        // World (0, 0) lands in the middle of the picture. With size 64 and extent 32, px is 2, so
        // a corner at x = 5 goes to pixel 42.
        const float half = static_cast<float>(size) * 0.5f, px = static_cast<float>(size) / extent;   // pixels per world unit
        std::vector<Vector2> ring;
        ring.reserve(outline.size());
        // Start inverted so that the first corner sets both. With no corners they stay inverted
        // and the pixel loops below have nothing to visit.
        Vector2 lo(1e9f), hi(-1e9f);
        for (Vector2 o : outline) {
            ring.emplace_back(half + o.x * px, half + o.y * px);
            lo = glm::min(lo, ring.back());
            hi = glm::max(hi, ring.back());
        }
        // The unit for the widths of the layers, at least one pixel so that the bands stay visible
        // in small icons. At size 64 it is 1.33, which puts the shallows 2 pixels outside the
        // outline and starts the grass 4.7 pixels inside it.
        const float shore = std::max(1.0f, static_cast<float>(size) / 48.0f);
        // The extra pixel leaves room for the soft edge; without it the box below could cut the
        // shallows off.
        const float reach = shore * 1.5f + 1.0f;   // the outermost layer ends here
        // Layers from the outside in: shallows, wet sand, sand, grass (lighter to the north).
        const float inset[4] = {-1.5f * shore, -0.5f * shore, 0.5f * shore, 3.5f * shore};
        const Color shallows = ArtPalette::SeaShallow.WithAlpha(0.8f), wet = ArtPalette::Shade(ArtPalette::SandWet, 0.7f);
        const Sdf::PolygonShape shape(ring);
        // Clamped to the picture, since an outline larger than the extent would otherwise lead to
        // pixels outside the texture.
        const int x0 = std::max(0, static_cast<int>(lo.x - reach)), x1 = std::min(size - 1, static_cast<int>(hi.x + reach));
        const int y0 = std::max(0, static_cast<int>(lo.y - reach)), y1 = std::min(size - 1, static_cast<int>(hi.y + reach));
        // The clamp is needed because shading by more than 1 can push a channel past the top of a
        // byte.
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Distances are measured from the middle of the pixel.
                const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float d = shape(p);
                // Runs from 0.85 at the bottom row to 1.15 at the top, passing 1.0 halfway up.
                const Color grass = ArtPalette::Shade(ArtPalette::Grass, 0.85f + 0.3f * p.y / static_cast<float>(size));
                const Color layer[4] = {shallows, wet, ArtPalette::Sand, grass};
                Color out = Color::Clear();
                for (int k = 0; k < 4; ++k) {   // straight-alpha "over", as SpritePainter does
                    const float a = Sdf::Coverage(d + inset[k]) * layer[k].a;
                    if (a <= 0.0f) continue;
                    // Above zero here because a is, so the divisions below are defined. Over an
                    // empty pixel it equals a and the layer's colour comes through unchanged.
                    const float oa = a + out.a * (1.0f - a);
                    out = {(layer[k].r * a + out.r * out.a * (1 - a)) / oa, (layer[k].g * a + out.g * out.a * (1 - a)) / oa,
                           (layer[k].b * a + out.b * out.a * (1 - a)) / oa, oa};
                }
                if (out.a > 0.0f) tex->SetPixel(x, y, byte(out.r), byte(out.g), byte(out.b), byte(out.a));
            }
    });
}

std::shared_ptr<Texture> ShipArrow(int size) {
    return SpriteCanvas::Deferred(size, size, "ship arrow", [=](SpriteCanvas& cv) {
        const float s = static_cast<float>(size);
        // The same arrow grown by 6% of the size; it must go down before the white one, which
        // leaves only its border in view.
        cv.Layer([&](Vector2 p) { return ArrowShape(p, s, s * 0.06f); }, [](Vector2) { return kRim; });
        cv.Layer([&](Vector2 p) { return ArrowShape(p, s, 0.0f); }, [](Vector2) { return Color::White(); });
    });
}

std::shared_ptr<Texture> PlayerArrow(int size) {
    return SpriteCanvas::Deferred(size, size, "player arrow", [=](SpriteCanvas& cv) {
        const float s = static_cast<float>(size);
        // Gold is drawn slightly inside the outline and white well outside it, so the rim is 8.5%
        // of the size wide, about 4 pixels at 48.
        cv.Layer([&](Vector2 p) { return ArrowShape(p, s, s * 0.07f); }, [](Vector2) { return Color::White(); });
        cv.Layer([&](Vector2 p) { return ArrowShape(p, s, -s * 0.015f); }, [](Vector2) { return ArtPalette::Gold; });
    });
}

std::shared_ptr<Texture> PlayerDot(int size) {
    return SpriteCanvas::Deferred(size, size, "player dot", [=](SpriteCanvas& cv) {
        const float s = static_cast<float>(size);
        const Vector2 c(s * 0.5f);
        // Taking the absolute distance to a circle and subtracting a half-width turns the disc
        // into a ring. At 48 it runs from about 15.4 to 21.1 pixels from the centre, clear of the
        // dot, which ends at 10.6.
        cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, c, s * 0.38f)) - s * 0.06f; }, [](Vector2) { return Color::White(); });
        cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.22f); }, [](Vector2) { return ArtPalette::Gold; });
    });
}

std::shared_ptr<Texture> RoutePin(int size) {
    return SpriteCanvas::Deferred(size, size, "route pin", [=](SpriteCanvas& cv) {
        const float s = static_cast<float>(size);
        const Vector2 c(s * 0.5f);
        // Wider than the gold ring by 2.5% of the size on either side, which leaves a dark border
        // both inside and outside it.
        cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, c, s * 0.38f)) - s * 0.07f; }, [](Vector2) { return kRim; });
        cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, c, s * 0.38f)) - s * 0.045f; }, [](Vector2) { return ArtPalette::Gold; });
        const float k = s * 0.2f;
        // The smaller of two distances joins the strokes into one shape, so their crossing is
        // painted once.
        cv.Layer([&](Vector2 p) { return std::min(Segment(p, c - Vector2(k), c + Vector2(k), s * 0.07f),
                                                  Segment(p, c + Vector2(-k, k), c + Vector2(k, -k), s * 0.07f)); },
                 [](Vector2) { return ArtPalette::Gold; });
    });
}

std::shared_ptr<Texture> RaidRing(int size) {
    return SpriteCanvas::Deferred(size, size, "raid ring", [=](SpriteCanvas& cv) {
        const float s = static_cast<float>(size);
        const Vector2 c(s * 0.5f);
        const Color red(0.92f, 0.18f, 0.12f, 1.0f);
        // The dark ring again reaches past the coloured one, here by 2% of the size on each side.
        cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, c, s * 0.4f)) - s * 0.06f; }, [](Vector2) { return kRim; });
        cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, c, s * 0.4f)) - s * 0.04f; }, [&](Vector2) { return red; });
        const float k = s * 0.22f;
        cv.Layer([&](Vector2 p) { return std::min(Segment(p, c - Vector2(k), c + Vector2(k), s * 0.035f),
                                                  Segment(p, c + Vector2(-k, k), c + Vector2(k, -k), s * 0.035f)); },
                 [&](Vector2) { return Color::White(); });
    });
}

std::shared_ptr<Texture> GridTile(int size) {
    auto t = SpriteCanvas::Deferred(size, size, "map grid", [](SpriteCanvas& cv) {
        // Covers the pixels with x or y below 1, an L along two edges; the neighbouring tiles
        // close the other two sides of the cell. Being one layer, it is no brighter where the
        // lines meet.
        cv.Layer([](Vector2 p) { return std::min(p.x, p.y) - 1.0f; }, [](Vector2) { return Color(1, 1, 1, 0.16f); });
    });
    t->wrap = Texture::Wrap::Repeat;   // the minimap's lines tile it
    return t;
}

std::shared_ptr<Texture> Star(int size) {
    return SpriteCanvas::Deferred(size, size, "star", [=](SpriteCanvas& cv) {
        const float s = static_cast<float>(size);
        // Scaled from the centre, not offset, so the border is wider at the points (8% of the
        // size) than in the notches (about 5.7%).
        cv.Layer([&](Vector2 p) { return StarShape(p, Vector2(s * 0.5f), s * 0.48f); }, [](Vector2) { return kRim; });
        cv.Layer([&](Vector2 p) { return StarShape(p, Vector2(s * 0.5f), s * 0.4f); }, [](Vector2) { return Color::White(); });
    });
}

void RegisterFlagSprites() { ClothArt::Register(); }

}  // namespace gw::MapArt
