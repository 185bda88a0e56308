#include "game/art/MapArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "game/art/ArtPalette.h"
#include "game/art/SpritePainter.h"
#include "game/ui/Icons.h"

namespace gw::MapArt {
namespace {
using Sdf::Circle;
using Sdf::RoundBox;
using Sdf::Segment;

const Color kRim(0.05f, 0.08f, 0.12f, 0.9f);

// An arrow pointing up (+y) of the given size, centred.
float ArrowShape(Vector2 p, float s, float grow) {
    const std::vector<Vector2> ring = {{s * 0.5f, s * 0.92f}, {s * 0.84f, s * 0.12f}, {s * 0.5f, s * 0.32f}, {s * 0.16f, s * 0.12f}};
    return Sdf::Polygon(p, ring) - grow;
}

float StarShape(Vector2 p, Vector2 c, float r) {
    Vector2 q = p - c;
    float a = std::atan2(q.y, q.x), d = glm::length(q);
    float k = std::cos(std::fmod(a + Mathf::PI * 2.5f, 2.0f * Mathf::PI / 5.0f) - Mathf::PI / 5.0f);
    return d - r * (0.5f + 0.5f * k * k * k * k);
}
}  // namespace

std::shared_ptr<Texture> IslandIcon(const std::vector<Vector2>& outline, float extent, int size) {
    SpriteCanvas cv(size, size, "island icon");
    const float half = static_cast<float>(size) * 0.5f, px = static_cast<float>(size) / extent;   // pixels per world unit
    std::vector<Vector2> ring;
    ring.reserve(outline.size());
    Vector2 lo(1e9f), hi(-1e9f);
    for (Vector2 o : outline) {
        ring.emplace_back(half + o.x * px, half + o.y * px);
        lo = glm::min(lo, ring.back());
        hi = glm::max(hi, ring.back());
    }
    // The distance to the shore, worked out once per pixel for all the layers (an island
    // picture is painted for every island when the sea is built). Far outside, any large
    // value does.
    const float shore = std::max(1.0f, static_cast<float>(size) / 48.0f);
    const float reach = shore * 3.0f;
    std::vector<float> field(static_cast<size_t>(size * size), 1e9f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (p.x < lo.x - reach || p.y < lo.y - reach || p.x > hi.x + reach || p.y > hi.y + reach) continue;
            field[static_cast<size_t>(y * size + x)] = Sdf::Polygon(p, ring);
        }
    auto shape = [&](Vector2 p) {
        const int x = std::clamp(static_cast<int>(p.x), 0, size - 1), y = std::clamp(static_cast<int>(p.y), 0, size - 1);
        return field[static_cast<size_t>(y * size + x)];
    };
    cv.Layer([&](Vector2 p) { return shape(p) - shore * 1.5f; }, [](Vector2) { return ArtPalette::SeaShallow.WithAlpha(0.8f); });
    cv.Layer([&](Vector2 p) { return shape(p) - shore * 0.5f; }, [](Vector2) { return ArtPalette::Shade(ArtPalette::SandWet, 0.7f); });
    cv.Layer([&](Vector2 p) { return shape(p) + shore * 0.5f; }, [](Vector2) { return ArtPalette::Sand; });
    cv.Layer([&](Vector2 p) { return shape(p) + shore * 3.5f; }, [&](Vector2 p) {
        const float t = p.y / static_cast<float>(size);   // lighter towards the north
        return ArtPalette::Shade(ArtPalette::Grass, 0.85f + 0.3f * t);
    });
    return cv.Done();
}

std::shared_ptr<Texture> ShipArrow(int size) {
    SpriteCanvas cv(size, size, "ship arrow");
    const float s = static_cast<float>(size);
    cv.Layer([&](Vector2 p) { return ArrowShape(p, s, s * 0.06f); }, [](Vector2) { return kRim; });
    cv.Layer([&](Vector2 p) { return ArrowShape(p, s, 0.0f); }, [](Vector2) { return Color::White(); });
    return cv.Done();
}

std::shared_ptr<Texture> PlayerArrow(int size) {
    SpriteCanvas cv(size, size, "player arrow");
    const float s = static_cast<float>(size);
    cv.Layer([&](Vector2 p) { return ArrowShape(p, s, s * 0.07f); }, [](Vector2) { return Color::White(); });
    cv.Layer([&](Vector2 p) { return ArrowShape(p, s, -s * 0.015f); }, [](Vector2) { return ArtPalette::Gold; });
    return cv.Done();
}

std::shared_ptr<Texture> PlayerDot(int size) {
    SpriteCanvas cv(size, size, "player dot");
    const float s = static_cast<float>(size);
    const Vector2 c(s * 0.5f);
    cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, c, s * 0.38f)) - s * 0.06f; }, [](Vector2) { return Color::White(); });
    cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.22f); }, [](Vector2) { return ArtPalette::Gold; });
    return cv.Done();
}

std::shared_ptr<Texture> RoutePin(int size) {
    SpriteCanvas cv(size, size, "route pin");
    const float s = static_cast<float>(size);
    const Vector2 c(s * 0.5f);
    cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, c, s * 0.38f)) - s * 0.07f; }, [](Vector2) { return kRim; });
    cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, c, s * 0.38f)) - s * 0.045f; }, [](Vector2) { return ArtPalette::Gold; });
    const float k = s * 0.2f;
    cv.Layer([&](Vector2 p) { return std::min(Segment(p, c - Vector2(k), c + Vector2(k), s * 0.07f),
                                              Segment(p, c + Vector2(-k, k), c + Vector2(k, -k), s * 0.07f)); },
             [](Vector2) { return ArtPalette::Gold; });
    return cv.Done();
}

std::shared_ptr<Texture> RaidRing(int size) {
    SpriteCanvas cv(size, size, "raid ring");
    const float s = static_cast<float>(size);
    const Vector2 c(s * 0.5f);
    const Color red(0.92f, 0.18f, 0.12f, 1.0f);
    cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, c, s * 0.4f)) - s * 0.06f; }, [](Vector2) { return kRim; });
    cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, c, s * 0.4f)) - s * 0.04f; }, [&](Vector2) { return red; });
    const float k = s * 0.22f;
    cv.Layer([&](Vector2 p) { return std::min(Segment(p, c - Vector2(k), c + Vector2(k), s * 0.035f),
                                              Segment(p, c + Vector2(-k, k), c + Vector2(k, -k), s * 0.035f)); },
             [&](Vector2) { return Color::White(); });
    return cv.Done();
}

std::shared_ptr<Texture> GridTile(int size) {
    SpriteCanvas cv(size, size, "map grid");
    cv.Layer([](Vector2 p) { return std::min(p.x, p.y) - 1.0f; }, [](Vector2) { return Color(1, 1, 1, 0.16f); });
    auto t = cv.Done();
    t->wrap = Texture::Wrap::Repeat;
    return t;
}

std::shared_ptr<Texture> Star(int size) {
    SpriteCanvas cv(size, size, "star");
    const float s = static_cast<float>(size);
    cv.Layer([&](Vector2 p) { return StarShape(p, Vector2(s * 0.5f), s * 0.48f); }, [](Vector2) { return kRim; });
    cv.Layer([&](Vector2 p) { return StarShape(p, Vector2(s * 0.5f), s * 0.4f); }, [](Vector2) { return Color::White(); });
    return cv.Done();
}

std::shared_ptr<Texture> FlagCloth(int w, int h) {
    SpriteCanvas cv(w, h, "flag cloth");
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    cv.Layer([&](Vector2 p) { return RoundBox(p, Vector2(fw, fh) * 0.5f, Vector2(fw, fh) * 0.5f - Vector2(0.5f), 2.0f); },
             [](Vector2) { return kRim; });
    cv.Layer([&](Vector2 p) { return RoundBox(p, Vector2(fw, fh) * 0.5f, Vector2(fw, fh) * 0.5f - Vector2(2.0f), 1.5f); },
             [](Vector2) { return Color::White(); });
    return cv.Done();
}

std::shared_ptr<Texture> Emblem(const char* name, int size) {
    SpriteCanvas cv(size, size, name);
    const float s = static_cast<float>(size);
    const Vector2 c(s * 0.5f);
    const auto white = [](Vector2) { return Color::White(); };
    const std::string n = name;
    if (n == "emblem_skull") {
        cv.Layer([&](Vector2 p) { return std::min(Circle(p, c + Vector2(0, s * 0.06f), s * 0.3f),
                                                  RoundBox(p, c - Vector2(0, s * 0.22f), {s * 0.16f, s * 0.12f}, s * 0.04f)); },
                 white);
        cv.Layer([&](Vector2 p) { return std::min(Circle(p, c + Vector2(-s * 0.12f, s * 0.06f), s * 0.08f),
                                                  Circle(p, c + Vector2(s * 0.12f, s * 0.06f), s * 0.08f)); },
                 [](Vector2) { return Color(0, 0, 0, 0.85f); });
    } else if (n == "emblem_crown") {
        const std::vector<Vector2> crown = {{s * 0.14f, s * 0.22f}, {s * 0.86f, s * 0.22f}, {s * 0.9f, s * 0.74f},
                                            {s * 0.7f, s * 0.5f},   {s * 0.5f, s * 0.8f},   {s * 0.3f, s * 0.5f},
                                            {s * 0.1f, s * 0.74f}};
        cv.Layer([&](Vector2 p) { return Sdf::Polygon(p, crown); }, white);
    } else if (n == "emblem_star") {
        cv.Layer([&](Vector2 p) { return StarShape(p, c, s * 0.44f); }, white);
    } else if (n == "emblem_anchor") {
        cv.Layer([&](Vector2 p) {
            const float ring = std::fabs(Circle(p, c + Vector2(0, s * 0.3f), s * 0.08f)) - s * 0.03f;
            const float shank = RoundBox(p, c + Vector2(0, s * 0.02f), {s * 0.04f, s * 0.24f}, s * 0.02f);
            const float arc = std::max(std::fabs(Circle(p, c + Vector2(0, s * 0.05f), s * 0.3f)) - s * 0.045f, p.y - c.y + s * 0.02f);
            const float bar = RoundBox(p, c + Vector2(0, s * 0.14f), {s * 0.16f, s * 0.035f}, s * 0.02f);
            return std::min({ring, shank, arc, bar});
        }, white);
    } else if (n == "emblem_gull") {
        cv.Layer([&](Vector2 p) {
            return std::min(Segment(p, c + Vector2(-s * 0.36f, s * 0.1f), c + Vector2(0, -s * 0.06f), s * 0.05f),
                            Segment(p, c + Vector2(s * 0.36f, s * 0.1f), c + Vector2(0, -s * 0.06f), s * 0.05f));
        }, white);
    } else {
        cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.3f); }, white);   // an unknown emblem: a plain disc
    }
    return cv.Done();
}

void RegisterFlagSprites() {
    auto add = [](const char* name, std::shared_ptr<Texture> t) {
        if (Icons::Has(name)) return;
        UiSprite s;
        s.texture = std::move(t);
        Icons::Register(name, s);
    };
    if (!Icons::Has("flag_base")) add("flag_base", FlagCloth());
    for (const char* e : {"emblem_skull", "emblem_crown", "emblem_star", "emblem_anchor", "emblem_gull"})
        if (!Icons::Has(e)) add(e, Emblem(e));
}

}  // namespace gw::MapArt
