/*
 * Paints flag emblems, flag cloth and sail canvas as textures, and builds the bent mesh of a flag.
 * An emblem is a set of distance functions, negative inside the shape, which Draw picks by name
 * and Emblem scales to pixels and paints in layers. Register offers the cloth and the emblems to
 * the icon registry. BuildFlag lays the cloth and both emblem faces on the one surface given by
 * FlagPoint, so a change to that surface moves them together.
 */
#include "game/art/ClothArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "engine/render/Material.h"
#include "game/art/ArtPalette.h"
#include "game/art/SpritePainter.h"
#include "game/ui/Icons.h"

namespace gw {
namespace {

using Sdf::Circle;
using Sdf::Convex;
using Sdf::RoundBox;
using Sdf::Triangle;
using Canvas = SpriteCanvas;

float Segment(Vector2 p, Vector2 a, Vector2 b) { return Sdf::Segment(p, a, b, 0.0f); }

// Emblems are drawn in a unit square: x and y in -1..1, y up, distances in the same units.
using Shape = std::function<float(Vector2)>;

// Turns a vector counter-clockwise, with y up. The shapes below apply it to the sampled point, not
// to the drawing, so the picture turns the other way: sampling at Turn(n, -35) leans a shape 35
// degrees counter-clockwise.
Vector2 Turn(Vector2 n, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {n.x * c - n.y * s, n.x * s + n.y * c};
}
float Box(Vector2 n, Vector2 c, Vector2 half, float r = 0.0f) { return RoundBox(n, c, half, r); }
float Stroke(Vector2 n, Vector2 a, Vector2 b, float width) { return Segment(n, a, b) - width; }
// The band reaches width to either side of the radius r.
float Ring(Vector2 n, Vector2 c, float r, float width) { return std::fabs(Circle(n, c, r)) - width; }
// The smallest distance wins, so a point is inside the union when it is inside at least one part.
// Below, max(a, b) keeps what two shapes share, and max(a, -b) cuts b out of a.
float Unite(std::initializer_list<float> ds) { return std::min(ds); }

// A star of `points` points round c, the first pointing at `turn` degrees. The point is
// folded into the sector of its nearest tip, where the star's edge is one straight line, so
// there are no seams inside the star.
float Star(Vector2 n, Vector2 c, int points, float outer, float inner, float turn = 90.0f) {
    const float step = 2.0f * Mathf::PI / static_cast<float>(points);
    Vector2 q = n - c;
    float a = std::atan2(q.y, q.x) - glm::radians(turn);
    float k = std::round(a / step);
    // After this turn the nearest tip lies on the positive x axis. Taking the absolute y then
    // mirrors the lower half of the sector onto the upper, leaving one edge to measure.
    q = Turn(q, -glm::degrees(glm::radians(turn) + k * step));
    q.y = std::fabs(q.y);
    // The notch lies half a step from the tip. For five points with radii 0.92 and 0.38 the step
    // is 72 degrees, so the notch sits at 36 degrees, near (0.31, 0.22).
    const Vector2 tip(outer, 0.0f), notch(inner * std::cos(step * 0.5f), inner * std::sin(step * 0.5f));
    const Vector2 normal = glm::normalize(Vector2(notch.y, outer - notch.x));   // away from the centre
    // Negative on the centre's side of the edge line. Beyond a tip this measures to the extended
    // line, so it can be smaller than the distance to the tip itself.
    return glm::dot(q - tip, normal);
}

// One emblem: what is painted, then what is cut out of it (and of what lies below).
struct EmblemDraw {
    Shape fill;
    Shape holes;                 // may be empty
    Shape second;                // a second shape laid over the first with a gap round it; may be empty
    Shape secondHoles;           // cut out of the second; may be empty
};

// An upright sword. Its parts overlap slightly so that no gap shows: the blade's box ends at y
// 0.15 + 0.6 = 0.75, while the point starts at 0.74.
float SwordAt(Vector2 n) {
    return Unite({Box(n, {0, 0.15f}, {0.065f, 0.6f}, 0.02f), Triangle(n, {-0.065f, 0.74f}, {0.065f, 0.74f}, {0, 0.94f}),
                  Box(n, {0, -0.5f}, {0.26f, 0.055f}, 0.03f), Box(n, {0, -0.66f}, {0.045f, 0.14f}, 0.02f),
                  Circle(n, {0, -0.85f}, 0.08f)});
}

float SkullAt(Vector2 n) { return Unite({Circle(n, {0, 0.2f}, 0.48f), Box(n, {0, -0.27f}, {0.29f, 0.2f}, 0.08f)}); }

// Gives the shapes of one emblem. An unknown name gives empty functions that must not be called,
// which is why Emblem checks the name first. A new emblem needs a branch here and an entry in
// kEmblems.
EmblemDraw Draw(const std::string& name) {
    if (name == "emblem_anchor")
        return {[](Vector2 n) {
                    float flukeL = Triangle(n, {-0.72f, 0.2f}, {-0.52f, -0.08f}, {-0.86f, -0.08f});
                    float flukeR = Triangle(n, {0.72f, 0.2f}, {0.52f, -0.08f}, {0.86f, -0.08f});
                    // Taking the maximum with y keeps only the part of the ring below y = 0, which
                    // makes the curved arms.
                    float arc = std::max(Ring(n, {0, 0.08f}, 0.66f, 0.075f), n.y - 0.0f);
                    return Unite({Ring(n, {0, 0.72f}, 0.14f, 0.055f), Box(n, {0, 0.02f}, {0.065f, 0.6f}, 0.03f),
                                  Box(n, {0, 0.42f}, {0.34f, 0.06f}, 0.03f), arc, flukeL, flukeR});
                },
                {}, {}, {}};
    if (name == "emblem_skull")
        return {[](Vector2 n) {
                    float a = Box(Turn(n, 45.0f), {0, 0}, {0.82f, 0.075f}, 0.07f);
                    float b = Box(Turn(n, -45.0f), {0, 0}, {0.82f, 0.075f}, 0.07f);
                    // Two knobs at each end of each bone, side by side across it.
                    float knobs = 1e9f;
                    for (float deg : {45.0f, 135.0f, 225.0f, 315.0f}) {
                        Vector2 along = Turn({1, 0}, deg), across = Turn({0, 1}, deg);
                        for (float side : {-1.0f, 1.0f})
                            knobs = std::min(knobs, Circle(n, along * 0.84f + across * (0.075f * side), 0.1f));
                    }
                    return Unite({a, b, knobs});
                },
                {},
                SkullAt,
                [](Vector2 n) {
                    // These are cut last. The gap around the skull has by then removed the bones
                    // beneath it, so the eyes, nose and teeth open onto nothing instead of showing
                    // bone.
                    float eyes = std::min(Circle(n, {-0.19f, 0.16f}, 0.13f), Circle(n, {0.19f, 0.16f}, 0.13f));
                    float nose = Triangle(n, {0, 0.0f}, {-0.07f, -0.13f}, {0.07f, -0.13f});
                    float teeth = Unite({Box(n, {-0.11f, -0.38f}, {0.018f, 0.09f}), Box(n, {0, -0.38f}, {0.018f, 0.09f}),
                                         Box(n, {0.11f, -0.38f}, {0.018f, 0.09f})});
                    return Unite({eyes, nose, teeth});
                }};
    // The centre sits a little low because a five-pointed star reaches further up than down.
    // Shifted by 0.06, its top is at 0.86 and its lower tips are near -0.80.
    if (name == "emblem_star") return {[](Vector2 n) { return Star(n, {0, -0.06f}, 5, 0.92f, 0.38f); }, {}, {}, {}};
    if (name == "emblem_crown")
        return {[](Vector2 n) {
                    return Unite({Box(n, {0, -0.46f}, {0.72f, 0.15f}, 0.04f),
                                  Triangle(n, {-0.74f, -0.34f}, {-0.74f, 0.46f}, {-0.18f, -0.34f}),
                                  Triangle(n, {-0.36f, -0.34f}, {0, 0.58f}, {0.36f, -0.34f}),
                                  Triangle(n, {0.18f, -0.34f}, {0.74f, 0.46f}, {0.74f, -0.34f}),
                                  Circle(n, {-0.74f, 0.52f}, 0.1f), Circle(n, {0, 0.66f}, 0.11f), Circle(n, {0.74f, 0.52f}, 0.1f)});
                },
                [](Vector2 n) {
                    return Unite({Circle(n, {-0.38f, -0.46f}, 0.07f), Circle(n, {0, -0.46f}, 0.07f), Circle(n, {0.38f, -0.46f}, 0.07f)});
                },
                {}, {}};
    if (name == "emblem_gull")
        return {[](Vector2 n) {
                    return Unite({Stroke(n, {-0.88f, 0.12f}, {-0.44f, 0.36f}, 0.08f), Stroke(n, {-0.44f, 0.36f}, {0, -0.06f}, 0.08f),
                                  Stroke(n, {0.88f, 0.12f}, {0.44f, 0.36f}, 0.08f), Stroke(n, {0.44f, 0.36f}, {0, -0.06f}, 0.08f),
                                  Circle(n, {0, -0.1f}, 0.11f)});
                },
                {}, {}, {}};
    if (name == "emblem_cross")
        return {[](Vector2 n) {
                    float d = Box(n, {0, 0}, {0.16f, 0.16f});
                    // One flared arm, widening from 0.13 to 0.4 on either side of its axis, is
                    // measured four times with the point turned by quarter turns. The small square
                    // fills the middle where the arms meet.
                    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
                        Vector2 q = Turn(n, -a);
                        d = std::min(d, Convex(q, {{-0.13f, 0.0f}, {0.13f, 0.0f}, {0.4f, 0.86f}, {-0.4f, 0.86f}}));
                    }
                    return d;
                },
                {}, {}, {}};
    if (name == "emblem_sun")
        return {[](Vector2 n) {
                    // Twelve rays, long and short by turns: fold the point into its ray's sector.
                    const float step = 30.0f;
                    // The swapped arguments measure the angle clockwise from straight up, and Turn
                    // goes counter-clockwise, so turning by k steps brings the nearest ray
                    // upright. A point at 70 degrees gives k = 2, is turned back by 60 and ends 10
                    // degrees from the vertical, in a long ray.
                    float k = std::round(glm::degrees(std::atan2(n.x, n.y)) / step);
                    Vector2 q = Turn(n, k * step);
                    // Even rays are long. k runs from -6 to 6, and both ends mean the ray pointing
                    // down; both are even, so its two halves agree in length.
                    float len = static_cast<int>(std::fabs(k)) % 2 == 0 ? 0.94f : 0.78f;
                    return std::min(Circle(n, {0, 0}, 0.42f), Triangle(q, {-0.1f, 0.5f}, {0.1f, 0.5f}, {0, len}));
                },
                {}, {}, {}};
    if (name == "emblem_moon")
        return {[](Vector2 n) {
                    // The second circle is cut out of the first, and the small star sits in the
                    // opening this leaves.
                    float crescent = std::max(Circle(n, {-0.1f, 0}, 0.78f), -Circle(n, {0.26f, 0.16f}, 0.64f));
                    return std::min(crescent, Star(n, {0.46f, -0.02f}, 5, 0.26f, 0.11f));
                },
                {}, {}, {}};
    if (name == "emblem_trident")
        return {[](Vector2 n) {
                    float tips = Unite({Triangle(n, {-0.13f, 0.66f}, {0.13f, 0.66f}, {0, 0.96f}),
                                        Triangle(n, {-0.55f, 0.5f}, {-0.3f, 0.5f}, {-0.42f, 0.8f}),
                                        Triangle(n, {0.3f, 0.5f}, {0.55f, 0.5f}, {0.42f, 0.8f})});
                    return Unite({Box(n, {0, -0.16f}, {0.06f, 0.82f}, 0.03f), Box(n, {0, 0.12f}, {0.48f, 0.06f}, 0.04f),
                                  Box(n, {-0.42f, 0.3f}, {0.06f, 0.22f}, 0.02f), Box(n, {0.42f, 0.3f}, {0.06f, 0.22f}, 0.02f), tips,
                                  Circle(n, {0, -0.92f}, 0.08f)});
                },
                {}, {}, {}};
    if (name == "emblem_wheel")
        return {[](Vector2 n) {
                    // Eight spokes with handles: fold the point into its spoke's sector.
                    const float step = 45.0f;
                    float k = std::round(glm::degrees(std::atan2(n.x, n.y)) / step);
                    Vector2 q = Turn(n, k * step);
                    // The rim and the hub look the same from every angle, so they take the
                    // unfolded n. The spoke and its handle are written once in q and appear eight
                    // times.
                    return Unite({Ring(n, {0, 0}, 0.56f, 0.085f), Circle(n, {0, 0}, 0.17f), Stroke(q, {0, 0}, {0, 0.8f}, 0.05f),
                                  Circle(q, {0, 0.86f}, 0.085f)});
                },
                [](Vector2 n) { return Circle(n, {0, 0}, 0.07f); }, {}, {}};
    // The small diagonal star is the second shape, so it lies over the large one with a clear gap
    // around it.
    if (name == "emblem_compass")
        return {[](Vector2 n) { return std::min(Ring(n, {0, 0}, 0.62f, 0.05f), Star(n, {0, 0}, 4, 0.96f, 0.2f)); },
                {},
                [](Vector2 n) { return Star(n, {0, 0}, 4, 0.5f, 0.12f, 45.0f); },
                {}};
    // The second sword lies on top, and the gap around it breaks the first where they cross. The
    // opposite angles lean the first to the left and the second to the right.
    if (name == "emblem_swords")
        return {[](Vector2 n) { return SwordAt(Turn(n, -35.0f)); }, {}, [](Vector2 n) { return SwordAt(Turn(n, 35.0f)); }, {}};
    if (name == "emblem_fish")
        return {[](Vector2 n) {
                    Vector2 q = (n - Vector2(-0.14f, 0)) / Vector2(0.62f, 0.36f);
                    // A stretched circle has no simple exact distance. Scaling by the smaller
                    // radius, 0.36, gives a value that is never more than the real distance
                    // outside the body.
                    float body = (glm::length(q) - 1.0f) * 0.36f;
                    return Unite({body, Triangle(n, {0.36f, 0}, {0.9f, 0.4f}, {0.9f, -0.4f}),
                                  Triangle(n, {-0.22f, 0.3f}, {0.16f, 0.3f}, {-0.12f, 0.56f})});
                },
                [](Vector2 n) {
                    // The eye, and a gill: the right-hand part of a ring, kept only where x is
                    // above -0.4.
                    return std::min(Circle(n, {-0.5f, 0.08f}, 0.07f), std::max(Ring(n, {-0.5f, 0}, 0.26f, 0.03f), -(n.x + 0.4f)));
                },
                {}, {}};
    if (name == "emblem_heart")
        return {[](Vector2 n) {
                    return Unite({Circle(n, {-0.34f, 0.24f}, 0.4f), Circle(n, {0.34f, 0.24f}, 0.4f),
                                  Triangle(n, {-0.72f, 0.1f}, {0.72f, 0.1f}, {0, -0.84f})});
                },
                {}, {}, {}};
    if (name == "emblem_lighthouse")
        return {[](Vector2 n) {
                    return Unite({Convex(n, {{-0.27f, -0.78f}, {0.27f, -0.78f}, {0.17f, 0.28f}, {-0.17f, 0.28f}}),
                                  Box(n, {0, 0.31f}, {0.29f, 0.05f}, 0.02f), Box(n, {0, 0.47f}, {0.15f, 0.12f}),
                                  Triangle(n, {-0.22f, 0.59f}, {0.22f, 0.59f}, {0, 0.84f}), Box(n, {0, -0.84f}, {0.46f, 0.07f}, 0.03f),
                                  Triangle(n, {0.2f, 0.47f}, {0.9f, 0.64f}, {0.9f, 0.3f}),
                                  Triangle(n, {-0.2f, 0.47f}, {-0.9f, 0.3f}, {-0.9f, 0.64f})});
                },
                [](Vector2 n) {
                    // The same four corners as the tower in the fill, so both must change
                    // together. Clipping the two stripes to the tower keeps them from cutting
                    // anything beside it.
                    float tower = Convex(n, {{-0.27f, -0.78f}, {0.27f, -0.78f}, {0.17f, 0.28f}, {-0.17f, 0.28f}});
                    return std::min(std::max(tower + 0.0f, std::fabs(n.y + 0.42f) - 0.07f),
                                    std::max(tower + 0.0f, std::fabs(n.y + 0.02f) - 0.06f));
                },
                {}, {}};
    if (name == "emblem_diamond")
        return {[](Vector2 n) { return Convex(n, {{-0.78f, 0.12f}, {0, -0.84f}, {0.78f, 0.12f}, {0.38f, 0.5f}, {-0.38f, 0.5f}}); },
                [](Vector2 n) {
                    return Unite({Stroke(n, {-0.78f, 0.12f}, {0.78f, 0.12f}, 0.025f), Stroke(n, {-0.38f, 0.5f}, {-0.2f, 0.12f}, 0.025f),
                                  Stroke(n, {0.38f, 0.5f}, {0.2f, 0.12f}, 0.025f), Stroke(n, {-0.2f, 0.12f}, {0, -0.84f}, 0.025f),
                                  Stroke(n, {0.2f, 0.12f}, {0, -0.84f}, 0.025f)});
                },
                {}, {}};
    return {};
}

const std::vector<std::string> kEmblems = {
    "emblem_anchor", "emblem_skull",   "emblem_star",  "emblem_crown",  "emblem_gull",  "emblem_cross",
    "emblem_sun",    "emblem_moon",    "emblem_trident", "emblem_wheel", "emblem_compass", "emblem_swords",
    "emblem_fish",   "emblem_heart",   "emblem_lighthouse", "emblem_diamond"};

// A piece of the flag's surface between u0..u1 (split at the kink in the middle) and v0..v1,
// pushed `lift` along x, with its own uvs running 0..1 over the piece.
void AddFlagPiece(Mesh& m, float w, float h, float u0, float u1, float v0, float v1, float lift) {
    std::vector<float> us = {u0};
    // The surface bends at u = 0.5, so a piece that crosses it becomes two flat quads. A single
    // quad would run straight from edge to edge and miss the belly. A piece that lies on one side
    // stays one quad.
    if (u0 < 0.5f && u1 > 0.5f) us.push_back(0.5f);
    us.push_back(u1);
    for (size_t i = 0; i + 1 < us.size(); ++i) {
        const float a = us[i], b = us[i + 1];
        auto vert = [&](float u, float v) {
            Vector3 p = ClothArt::FlagPoint(u, v, w, h);
            p.x += lift;
            // Full brightness at the bend, falling to 0.9 at the hoist and at the far end.
            float shade = 0.9f + 0.1f * (1.0f - std::fabs(2.0f * u - 1.0f));   // the fold catches the light
            return m.AddVertex(p, {1, 0, 0}, ArtPalette::Shade(Color::White(), shade),
                               {(u - u0) / (u1 - u0), (v - v0) / (v1 - v0)});
        };
        uint32_t p0 = vert(a, v0), p1 = vert(b, v0), p2 = vert(b, v1), p3 = vert(a, v1);
        m.AddTriangle(p0, p1, p2);
        m.AddTriangle(p0, p2, p3);
    }
}

}  // namespace

const std::vector<std::string>& ClothArt::EmblemNames() { return kEmblems; }

bool ClothArt::IsEmblem(const std::string& name) { return std::find(kEmblems.begin(), kEmblems.end(), name) != kEmblems.end(); }

std::shared_ptr<Texture> ClothArt::Emblem(const std::string& name, int size) {
    if (!IsEmblem(name)) return nullptr;
    // Painted when a flag first shows it.
    return Canvas::Deferred(size, size, name.c_str(), [name, size](SpriteCanvas& cv) {
        // Runs when the texture is painted, after Emblem has returned, so the name and the size
        // are captured by value.
        EmblemDraw d = Draw(name);
        cv.SetSkipByBlocks(true);   // every emblem is made of true distances
        const float half = static_cast<float>(size) * 0.5f;
        // Unit-square shapes in pixels: the emblem keeps a small margin inside its square.
        auto px = [half](const Shape& s) {
            // Pixels are divided down to unit-square coordinates, and the distance is multiplied
            // back so that it is in pixels again. At size 128 one unit is 64 × 0.92 = 58.88
            // pixels, which leaves a margin of about 5 pixels on each side.
            return [half, s](Vector2 p) { return s((p - Vector2(half)) / (half * 0.92f)) * half * 0.92f; };
        };
        const Color white = Color::White();
        cv.Layer(px(d.fill), [&](Vector2) { return white; });
        if (d.holes) cv.Erase(px(d.holes));
        if (d.second) {
            // Subtracting from a distance grows the shape evenly on all sides, here by 0.07 units,
            // or about 4 pixels at size 128. The erase has to come before the second layer, or it
            // would remove that layer too.
            Shape gap = [s = d.second](Vector2 n) { return s(n) - 0.07f; };
            cv.Erase(px(gap));
            cv.Layer(px(d.second), [&](Vector2) { return white; });
            if (d.secondHoles) cv.Erase(px(d.secondHoles));
        }
    });
}

std::shared_ptr<Texture> ClothArt::FlagCloth(int w, int h) {
    return SpriteCanvas::Deferred(w, h, kFlagBase, [=](SpriteCanvas& cv) {
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // The box fills the whole texture and rounds its corners by 2 pixels.
        cv.Layer([&](Vector2 p) { return RoundBox(p, {fw * 0.5f, fh * 0.5f}, {fw * 0.5f, fh * 0.5f}, 2.0f); },
                 [&](Vector2 p) {
                     // Two soft folds across the fly, and the hem at the hoist a shade darker.
                     float fold = 0.5f + 0.5f * std::cos(p.x / fw * Mathf::PI * 4.0f);
                     float shade = p.x < fw * 0.05f ? 0.82f : 0.9f + 0.1f * fold;
                     return ArtPalette::Shade(Color::White(), shade);
                 });
    });
}

std::shared_ptr<Texture> ClothArt::SailCanvas(const Color& cloth, int size) {
    return SpriteCanvas::Deferred(size, size, "sail canvas", [=](SpriteCanvas& cv) {
        const float s = static_cast<float>(size);
        // A constant distance of -1 counts every pixel as inside, so the canvas covers the whole
        // square.
        cv.Layer([&](Vector2) { return -1.0f; },
                 [&](Vector2 p) {
                     // Vertical panels with darker seams, a reef band and a little weave.
                     float seam = std::fabs(std::fmod(p.x / s * 4.0f, 1.0f) - 0.5f) > 0.46f ? 0.84f : 1.0f;
                     float reef = std::fabs(p.y / s - 0.72f) < 0.015f ? 0.86f : 1.0f;
                     // A checkerboard of single pixels alternating between 0.96 and 1.
                     float weave = 0.96f + 0.04f * static_cast<float>((static_cast<int>(p.x) + static_cast<int>(p.y)) % 2);
                     Color c = ArtPalette::Shade(cloth, seam * reef * weave);
                     // The canvas is opaque whatever alpha the cloth colour carries.
                     c.a = 1.0f;
                     return c;
                 });
    });
}

void ClothArt::Register() {
    // The cloth's own entry marks the whole set as registered, so a second call changes nothing.
    if (Icons::Has(kFlagBase)) return;
    UiSprite base;
    base.texture = FlagCloth();
    Icons::Register(kFlagBase, base);
    // An emblem is drawn when a flag first shows it: a sea shows a handful of the sixteen.
    for (const std::string& name : kEmblems)
        Icons::RegisterDrawn(name, [name] {
            UiSprite s;
            s.texture = Emblem(name, 128);
            return s;
        });
}

// Maps u, from 0 at the hoist to 1 at the free end, and v, from bottom to top, to a point in the
// flag's own space; the cloth runs along negative z. With w = 2 and h = 1, the middle (0.5, 0.5)
// lands at (0.24, 0.45, -1): bellied by 0.12 × 2 and lowered by 0.05.
Vector3 ClothArt::FlagPoint(float u, float v, float w, float h) {
    // The cloth bellies out towards the middle of the fly and droops a little towards its end.
    const float belly = 0.12f * w * (1.0f - std::fabs(2.0f * u - 1.0f));
    return {belly, (v - 0.1f * u) * h, -u * w};
}

FlagModelParts ClothArt::BuildFlag(Transform* parent, const std::string& name, float w, float h) {
    FlagModelParts parts;
    GameObject* root = GameObject::Create(name, parent);
    parts.root = root;
    auto cloth = Mesh::Create("flag cloth");
    AddFlagPiece(*cloth, w, h, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    parts.cloth = root->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = cloth;
        r.material = Material::Create(Color::White(), name);
    });
    // The emblem: a square at the middle of the cloth, 80 % of its height, on both faces.
    const float side = std::min(0.8f, 0.8f * w / h) * h;
    // Half the emblem's side as fractions of the width and the height. With w = 1.5 and h = 1 the
    // side is 0.8, so du is about 0.27 and dv is 0.4. On a flag taller than it is wide, the side
    // is 80 % of the width instead, so the emblem still fits.
    const float du = side / w * 0.5f, dv = side / h * 0.5f;
    // Holds the emblem just off the cloth, since two surfaces in the same place would flicker. The
    // loop below uses it once towards +x and once towards -x.
    const float lift = 0.004f * w + 0.01f;
    for (float face : {1.0f, -1.0f}) {
        GameObject* layer = GameObject::Create(face > 0 ? "EmblemFront" : "EmblemBack", &root->transform());
        auto mesh = Mesh::Create("flag emblem");
        AddFlagPiece(*mesh, w, h, 0.5f - du, 0.5f + du, 0.5f - dv, 0.5f + dv, face * lift);
        // The front face is stored first, then the back. Each makes its own mesh and material, so
        // a change of look has to be applied to both.
        parts.emblem.push_back(layer->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
            r.mesh = mesh;
            r.material = Material::Create(Color::White(), "flag emblem");
            r.material->transparent = true;
        }));
    }
    return parts;
}

}  // namespace gw
