/*
 * Paints the interface sprites in code, as stacks of flat or shaded shapes. Every function returns
 * a deferred texture whose paint callback copies the arguments, since it may run after the caller
 * has gone. Inside it, each cv.Layer call pairs a distance function in pixels, negative inside the
 * shape, with a colour function; later layers cover earlier ones, so the order of calls is the
 * order from back to front. Distances combine by min for a union and max for an intersection, and
 * subtracting a number from one fattens the shape. Coordinates have y up, and most sizes are
 * fractions of the sprite's size so that a drawing scales.
 */
#include "game/art/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "game/art/ArtPalette.h"
#include "game/art/SpritePainter.h"

namespace gw {
namespace {

// Distance helpers in pixels (negative inside) and the painter live in SpritePainter.
using Sdf::Circle;
using Sdf::RoundBox;
using Canvas = SpriteCanvas;

Color Solid(Color c) { return c; }

}  // namespace

std::shared_ptr<Texture> SpriteArt::Button(const Color& face, int w, int h) {
    return Canvas::Deferred(w, h, "button", [=](SpriteCanvas& cv) {
        // Kept one pixel inside the texture so that the rim's edge is not cut off. A 200 by 60
        // button gets half sizes 99 and 29 and a corner radius of 18.
        Vector2 c(w * 0.5f, h * 0.5f), half(w * 0.5f - 1.0f, h * 0.5f - 1.0f);
        float r = std::min(w, h) * 0.3f;
        Color rim = ArtPalette::Shade(face, 0.55f);
        cv.Layer([&](Vector2 p) { return RoundBox(p, c, half, r); }, [&](Vector2) { return Solid(rim); });
        // Moving p down by 2 moves the face up by 2. With the inset of 3, the dark rim shows 5
        // pixels below the face and 1 above, which makes the button look raised.
        cv.Layer([&](Vector2 p) { return RoundBox(p + Vector2(0, -2.0f), c, half - Vector2(3.0f), r - 2.0f); },
                 [&](Vector2 p) {
                     // Runs from 0 at the bottom to 1 at the top, so the shade goes from 0.85 to
                     // 1.15 of the face colour.
                     float t = p.y / static_cast<float>(h);   // lighter at the top (y up)
                     return ArtPalette::Shade(face, 0.85f + 0.3f * t);
                 });
        // The band covers 0.60 to 0.84 of the height. Its width inset is in fixed pixels, so the
        // button has to be wider than 18 for the band to have any width.
        cv.Layer([&](Vector2 p) { return RoundBox(p, c + Vector2(0, h * 0.22f), Vector2(half.x - 8.0f, h * 0.12f), h * 0.1f); },
                 [&](Vector2) { return Color(1, 1, 1, 0.25f); });   // gloss
    });
}

std::shared_ptr<Texture> SpriteArt::IconTexture(Icon icon, int size) {
    return Canvas::Deferred(size, size, "icon", [=](SpriteCanvas& cv) {
        float s = static_cast<float>(size);
        Vector2 c(s * 0.5f, s * 0.5f);
        auto outline = ArtPalette::Shade(ArtPalette::WoodDark, 0.6f);
        switch (icon) {
            case Icon::Coin:
                // The rim is a full disc showing round the smaller face drawn next: radius 0.44
                // against 0.36 leaves about 5 pixels of rim on a 64 pixel icon.
                cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.44f); }, [&](Vector2) { return ArtPalette::Shade(ArtPalette::Gold, 0.7f); });
                cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.36f); }, [&](Vector2) { return ArtPalette::Gold; });
                cv.Layer([&](Vector2 p) { return RoundBox(p, c, {s * 0.06f, s * 0.2f}, s * 0.03f); },
                         [&](Vector2) { return ArtPalette::Shade(ArtPalette::Gold, 0.75f); });
                break;
            case Icon::CannonBall:
                cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.42f); }, [&](Vector2) { return ArtPalette::Iron; });
                // Highlights sit up and to the left of the centre; the chain shot and the pearl
                // below follow the same light.
                cv.Layer([&](Vector2 p) { return Circle(p, c + Vector2(-s * 0.13f, s * 0.13f), s * 0.1f); },
                         [&](Vector2) { return Color(1, 1, 1, 0.5f); });
                break;
            case Icon::Heart: {
                // k shrinks the shape while the lobe centres stay put. The 0.8 copy over the full
                // one therefore leaves a dark border, with lobes of 0.16 s inside lobes of 0.2 s.
                auto heart = [&](Vector2 p, float k) {
                    float a = Circle(p, c + Vector2(-s * 0.17f, s * 0.1f), s * 0.2f * k);
                    float b = Circle(p, c + Vector2(s * 0.17f, s * 0.1f), s * 0.2f * k);
                    // A triangle pointing down below the two lobes.
                    Vector2 q = p - c;
                    float tri = std::max(std::fabs(q.x) * 0.8f + q.y * 0.6f - s * 0.14f * k, -q.y - s * 0.4f * k);
                    return std::min({a, b, tri});
                };
                cv.Layer([&](Vector2 p) { return heart(p, 1.0f); }, [&](Vector2) { return ArtPalette::Shade(ArtPalette::FlagRed, 0.7f); });
                cv.Layer([&](Vector2 p) { return heart(p, 0.8f); }, [&](Vector2) { return ArtPalette::FlagRed; });
                break;
            }
            case Icon::Fish:
                cv.Layer([&](Vector2 p) {
                    // Dividing by the two radii turns the ellipse into a unit circle. Scaling back
                    // by the smaller radius gives true pixels above and below the body and too
                    // small a distance at its nose and tail, which softens the edge there a
                    // little.
                    Vector2 q = (p - c) / Vector2(s * 0.32f, s * 0.18f);
                    return (glm::length(q) - 1.0f) * s * 0.18f;
                }, [&](Vector2) { return ArtPalette::SeaShallow; });
                cv.Layer([&](Vector2 p) {
                    Vector2 q = p - (c + Vector2(s * 0.36f, 0));
                    // A wedge opening to the right from q = 0 and cut off at 0.12 s, so it ends
                    // 0.48 s from the centre, just inside the texture. The fish faces left.
                    return std::max(std::fabs(q.y) - q.x * 0.9f, q.x - s * 0.12f);
                }, [&](Vector2) { return ArtPalette::SeaDeep; });
                cv.Layer([&](Vector2 p) { return Circle(p, c + Vector2(-s * 0.18f, s * 0.04f), s * 0.04f); },
                         [&](Vector2) { return ArtPalette::Iron; });
                break;
            case Icon::Crate:
                cv.Layer([&](Vector2 p) { return RoundBox(p, c, {s * 0.38f, s * 0.38f}, s * 0.04f); }, [&](Vector2) { return outline; });
                cv.Layer([&](Vector2 p) { return RoundBox(p, c, {s * 0.32f, s * 0.32f}, s * 0.02f); },
                         [&](Vector2) { return ArtPalette::WoodLight; });
                cv.Layer([&](Vector2 p) {
                    Vector2 q = p - c;
                    // |x - y| is the distance to a diagonal times the square root of 2, so 0.7071
                    // brings it back to pixels and the braces really are 0.08 s wide.
                    return std::min(std::fabs(q.x - q.y), std::fabs(q.x + q.y)) * 0.7071f - s * 0.04f;
                }, [&](Vector2) { return ArtPalette::Wood; });
                break;
            case Icon::Anchor:
                cv.Layer([&](Vector2 p) {
                    Vector2 q = p - c;
                    // The absolute value of a circle's distance is the distance to its outline;
                    // taking off 0.03 s leaves a ring from 0.05 s to 0.11 s.
                    float ring = std::fabs(Circle(p, c + Vector2(0, s * 0.3f), s * 0.08f)) - s * 0.03f;
                    float shank = RoundBox(p, c + Vector2(0, s * 0.02f), {s * 0.04f, s * 0.22f}, s * 0.02f);
                    // The same ring trick with a large circle, then cut by q.y < -0.02 s so that
                    // just the lower arc with the flukes remains.
                    float arc = std::max(std::fabs(Circle(p, c + Vector2(0, s * 0.05f), s * 0.3f)) - s * 0.04f, q.y + s * 0.02f);
                    float bar = RoundBox(p, c + Vector2(0, s * 0.14f), {s * 0.16f, s * 0.03f}, s * 0.02f);
                    // Joined into one distance and painted as one layer, so the parts merge
                    // without seams where their soft edges overlap.
                    return std::min({ring, shank, arc, bar});
                }, [&](Vector2) { return ArtPalette::Iron; });
                break;
            case Icon::FireBall: {
                // A glowing ball with flames licking up behind it.
                const Color flame(1.0f, 0.55f, 0.12f, 1.0f), core(1.0f, 0.9f, 0.45f, 1.0f);
                cv.Layer([&](Vector2 p) {
                    Vector2 q = p - c;
                    // The flame narrows as it rises: half width about 0.2 s at its foot, 0.05 s
                    // below the centre, and about 0.09 s at the top.
                    float tongue = std::max(std::fabs(q.x) * 1.6f - (s * 0.3f - q.y * 0.35f), -q.y - s * 0.05f);
                    // The second max cuts the flame at 0.44 s above the centre; without it the tip
                    // would run off the texture.
                    return std::min(Circle(p, c - Vector2(0, s * 0.08f), s * 0.32f), std::max(tongue, q.y - s * 0.44f));
                }, [&](Vector2) { return flame; });
                cv.Layer([&](Vector2 p) { return Circle(p, c - Vector2(0, s * 0.1f), s * 0.2f); }, [&](Vector2) { return core; });
                break;
            }
            case Icon::ChainShot: {
                // Two balls joined by a bar of chain.
                Vector2 a = c + Vector2(-s * 0.26f, -s * 0.16f), b = c + Vector2(s * 0.26f, s * 0.16f);
                // The bar goes first so that the two balls cover its ends.
                cv.Layer([&](Vector2 p) {
                    Vector2 ab = b - a, ap = p - a;
                    // The place along the bar nearest to p, 0 at a and 1 at b. The clamp gives
                    // rounded ends at the ball centres instead of an endless line; a and b must
                    // differ or this divides by zero.
                    float t = std::clamp(glm::dot(ap, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
                    return glm::length(ap - ab * t) - s * 0.045f;
                }, [&](Vector2) { return ArtPalette::Shade(ArtPalette::Iron, 1.8f); });
                for (Vector2 e : {a, b}) {
                    cv.Layer([&](Vector2 p) { return Circle(p, e, s * 0.17f); }, [&](Vector2) { return ArtPalette::Iron; });
                    cv.Layer([&](Vector2 p) { return Circle(p, e + Vector2(-s * 0.05f, s * 0.05f), s * 0.05f); },
                             [&](Vector2) { return Color(1, 1, 1, 0.45f); });
                }
                break;
            }
            case Icon::Repair: {
                // A green cross on a white round badge: a repair.
                const Color green(0.2f, 0.75f, 0.3f, 1.0f);
                cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.44f); }, [&](Vector2) { return ArtPalette::Shade(green, 0.6f); });
                cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.38f); }, [&](Vector2) { return Color::White(); });
                cv.Layer([&](Vector2 p) {
                    // Taking the absolute value folds the four quadrants into one, so a single
                    // upright and a single crossbar test draw the whole cross.
                    Vector2 q = glm::abs(p - c);
                    // Two bars, each 0.16 s thick and 0.5 s long, joined by min.
                    return std::min(std::max(q.x - s * 0.08f, q.y - s * 0.25f), std::max(q.y - s * 0.08f, q.x - s * 0.25f));
                }, [&](Vector2) { return green; });
                break;
            }
            case Icon::Bottle: {   // rum: a dark bottle with a cork and a label
                // k scales the half sizes about fixed centres, so the 0.82 copy in lighter brown
                // sits inside the full one and leaves the dark glass as an outline.
                auto bottle = [&](Vector2 p, float k) {
                    float body = RoundBox(p, c + Vector2(0, -s * 0.1f), {s * 0.2f * k, s * 0.26f * k}, s * 0.08f);
                    float neck = RoundBox(p, c + Vector2(0, s * 0.24f), {s * 0.07f * k, s * 0.14f * k}, s * 0.02f);
                    return std::min(body, neck);
                };
                cv.Layer([&](Vector2 p) { return bottle(p, 1.0f); }, [&](Vector2) { return Color(0.18f, 0.1f, 0.05f); });
                cv.Layer([&](Vector2 p) { return bottle(p, 0.82f); }, [&](Vector2) { return Color(0.45f, 0.22f, 0.08f); });
                cv.Layer([&](Vector2 p) { return RoundBox(p, c + Vector2(0, -s * 0.1f), {s * 0.14f, s * 0.08f}, s * 0.02f); },
                         [&](Vector2) { return ArtPalette::SailCloth; });
                // The cork spans 0.35 s to 0.45 s above the centre and the neck ends at 0.38 s, so
                // the cork overlaps it and no gap shows.
                cv.Layer([&](Vector2 p) { return RoundBox(p, c + Vector2(0, s * 0.4f), {s * 0.06f, s * 0.05f}, s * 0.02f); },
                         [&](Vector2) { return ArtPalette::WoodLight; });
                break;
            }
            case Icon::Sack: {     // spices: a tied sack, red-brown
                auto sack = [&](Vector2 p) {
                    return std::min(Circle(p, c + Vector2(0, -s * 0.1f), s * 0.3f),
                                    RoundBox(p, c + Vector2(0, s * 0.26f), {s * 0.1f, s * 0.08f}, s * 0.04f));
                };
                cv.Layer(sack, [&](Vector2) { return Color(0.45f, 0.2f, 0.08f); });
                // Fills the round belly but not the neck, which keeps the dark outline colour and
                // reads as gathered cloth.
                cv.Layer([&](Vector2 p) { return Circle(p, c + Vector2(0, -s * 0.1f), s * 0.25f); },
                         [&](Vector2) { return Color(0.85f, 0.42f, 0.15f); });
                // The cord lies where belly and neck meet and hides the joint, so it has to come
                // last.
                cv.Layer([&](Vector2 p) { return RoundBox(p, c + Vector2(0, s * 0.17f), {s * 0.13f, s * 0.025f}, s * 0.01f); },
                         [&](Vector2) { return ArtPalette::Trunk; });
                break;
            }
            case Icon::Bolt: {     // silk: a rolled bolt of shiny cloth
                cv.Layer([&](Vector2 p) { return RoundBox(p, c, {s * 0.38f, s * 0.2f}, s * 0.18f); },
                         [&](Vector2) { return Color(0.45f, 0.12f, 0.4f); });
                // The blend is 0 at 0.15 s below the centre and 1 at 0.15 s above, which nearly
                // spans the roll's half height of 0.16 s and gives it a sheen.
                cv.Layer([&](Vector2 p) { return RoundBox(p, c, {s * 0.34f, s * 0.16f}, s * 0.15f); },
                         [&](Vector2 p) { return Color::Lerp(Color(0.7f, 0.25f, 0.65f), Color(0.95f, 0.7f, 0.9f), (p.y - c.y) / (s * 0.3f) + 0.5f); });
                cv.Layer([&](Vector2 p) { return Circle(p, c + Vector2(s * 0.3f, 0), s * 0.1f); },
                         [&](Vector2) { return Color(0.35f, 0.08f, 0.3f); });
                break;
            }
            case Icon::Logs: {     // timber: three stacked logs seen end on
                // The lower two centres are 0.34 s apart, twice the log radius, so those logs just
                // touch. The top one sits closer than that to both and, drawn last, overlaps them
                // slightly.
                const Vector2 at[3] = {c + Vector2(-s * 0.17f, -s * 0.12f), c + Vector2(s * 0.17f, -s * 0.12f), c + Vector2(0, s * 0.16f)};
                for (const Vector2& l : at) {
                    cv.Layer([&](Vector2 p) { return Circle(p, l, s * 0.17f); }, [&](Vector2) { return ArtPalette::Trunk; });
                    cv.Layer([&](Vector2 p) { return Circle(p, l, s * 0.12f); }, [&](Vector2) { return ArtPalette::WoodLight; });
                    // A growth ring: the outline of a circle of 0.06 s, 0.024 s thick.
                    cv.Layer([&](Vector2 p) { return std::fabs(Circle(p, l, s * 0.06f)) - s * 0.012f; },
                             [&](Vector2) { return ArtPalette::Wood; });
                }
                break;
            }
            case Icon::Leaf:       // tea: a green leaf with its vein
            case Icon::Tobacco: {  // tobacco: the same shape, cured brown
                // Both cases run the same drawing and differ in colour alone, so a change of shape
                // here alters tea and tobacco together.
                Color fill = icon == Icon::Leaf ? ArtPalette::LeafLight : Color(0.62f, 0.42f, 0.18f);
                Color edge = icon == Icon::Leaf ? ArtPalette::Leaf : Color(0.38f, 0.24f, 0.1f);
                auto leaf = [&](Vector2 p, float k) {
                    Vector2 q = p - c;
                    // Turns the sample point rather than the shape; the leaf's long axis then lies
                    // on the diagonal from lower left to upper right.
                    Vector2 r(0.7071f * (q.x + q.y), 0.7071f * (q.y - q.x));   // turned by 45 degrees
                    // The overlap of two circles set 0.44 s apart makes a lens with two sharp
                    // tips: about 0.28 s half width along its axis and 0.14 s across. k changes
                    // the radii, so the 0.88 copy leaves an edge all round.
                    return std::max(Circle(r, Vector2(0, -s * 0.22f), s * 0.36f * k), Circle(r, Vector2(0, s * 0.22f), s * 0.36f * k));
                };
                cv.Layer([&](Vector2 p) { return leaf(p, 1.0f); }, [&](Vector2) { return edge; });
                cv.Layer([&](Vector2 p) { return leaf(p, 0.88f); }, [&](Vector2) { return fill; });
                cv.Layer([&](Vector2 p) {
                    Vector2 q = p - c;
                    // The vein follows the same diagonal and stops 0.3 s from the centre, a little
                    // beyond the tips, which leaves a short stalk showing.
                    return std::max(std::fabs(q.x - q.y) * 0.7071f - s * 0.015f, glm::length(q) - s * 0.3f);
                }, [&](Vector2) { return edge; });
                break;
            }
            case Icon::Sugar:      // sugar: a heap of white cubes
                for (const Vector2& o : {Vector2(-s * 0.16f, -s * 0.14f), Vector2(s * 0.16f, -s * 0.14f), Vector2(0, s * 0.14f)}) {
                    cv.Layer([&](Vector2 p) { return RoundBox(p, c + o, {s * 0.15f, s * 0.15f}, s * 0.03f); },
                             [&](Vector2) { return ArtPalette::Stone; });
                    // Shifted up and left, the pale face leaves a border of 0.02 s on those sides
                    // and 0.04 s below and to the right, so the cube seems lit from the upper
                    // left.
                    cv.Layer([&](Vector2 p) { return RoundBox(p, c + o + Vector2(-s * 0.01f, s * 0.01f), {s * 0.12f, s * 0.12f}, s * 0.02f); },
                             [&](Vector2) { return ArtPalette::Foam; });
                }
                break;
            case Icon::Pearl:      // pearls: an open shell holding a pearl
                // The cut keeps the part of the disc above a line just under the centre, giving
                // the shell a flat lower edge that the pearl hangs over.
                cv.Layer([&](Vector2 p) { return std::max(Circle(p, c + Vector2(0, -s * 0.02f), s * 0.4f), c.y - s * 0.02f - p.y - s * 0.0f); },
                         [&](Vector2) { return Color(0.8f, 0.55f, 0.5f); });
                // The blend starts at 0.3 at the centre's height and reaches pure white 0.21 s
                // higher, so the pearl darkens towards its underside.
                cv.Layer([&](Vector2 p) { return Circle(p, c + Vector2(0, s * 0.04f), s * 0.2f); },
                         [&](Vector2 p) { return Color::Lerp(Color(0.85f, 0.86f, 0.92f), Color::White(), (p.y - c.y) / (s * 0.3f) + 0.3f); });
                cv.Layer([&](Vector2 p) { return Circle(p, c + Vector2(-s * 0.06f, s * 0.1f), s * 0.05f); },
                         [&](Vector2) { return Color(1, 1, 1, 0.8f); });
                break;
        }
    });
}

std::shared_ptr<Texture> SpriteArt::Flag(const Color& base, const Color& stripe, Emblem emblem, const Color& ec, int w,
                                         int h) {
    return Canvas::Deferred(w, h, "flag", [=](SpriteCanvas& cv) {
        float fw = static_cast<float>(w), fh = static_cast<float>(h);
        Vector2 c(fw * 0.5f, fh * 0.5f);
        cv.Layer([&](Vector2 p) { return RoundBox(p, c, {fw * 0.5f, fh * 0.5f}, 1.0f); }, [&](Vector2) { return base; });
        // Limited in y alone, so the stripe crosses the full width, from 0.13 to 0.27 of the
        // height. The emblem is painted after it.
        cv.Layer([&](Vector2 p) { return std::fabs(p.y - fh * 0.2f) - fh * 0.07f; }, [&](Vector2) { return stripe; });
        // Taken from the height alone, so an emblem keeps its size and shape on a longer flag.
        float r = fh * 0.24f;
        switch (emblem) {
            case Emblem::None: break;
            case Emblem::Circle: cv.Layer([&](Vector2 p) { return Circle(p, c, r); }, [&](Vector2) { return ec; }); break;
            case Emblem::Star:
                cv.Layer([&](Vector2 p) {
                    Vector2 q = p - c;
                    float a = std::atan2(q.y, q.x), d = glm::length(q);
                    // Folds the full turn into five equal sectors. The 2.5 pi puts a tip straight
                    // up and keeps fmod's input positive, since a starts at -pi. For a = pi / 2
                    // the sum is 3 pi, the remainder pi / 5, the difference 0 and k = 1, a tip;
                    // midway between tips k is about 0.81.
                    float k = std::cos(std::fmod(a + Mathf::PI * 2.5f, 2.0f * Mathf::PI / 5.0f) - Mathf::PI / 5.0f);
                    // The fourth power drops to about 0.43 between tips, so the radius there is
                    // about 0.74 r: a plump star, blunter than StarShape below.
                    return d - r * (0.55f + 0.45f * k * k * k * k);
                }, [&](Vector2) { return ec; });
                break;
            case Emblem::Cross:
                cv.Layer([&](Vector2 p) {
                    Vector2 q = glm::abs(p - c);
                    return std::min(std::max(q.x - r * 0.3f, q.y - r), std::max(q.y - r * 0.3f, q.x - r));
                }, [&](Vector2) { return ec; });
                break;
            case Emblem::Skull:
                cv.Layer([&](Vector2 p) { return std::min(Circle(p, c + Vector2(0, r * 0.15f), r * 0.75f),
                                                          RoundBox(p, c - Vector2(0, r * 0.55f), {r * 0.4f, r * 0.3f}, r * 0.1f)); },
                         [&](Vector2) { return ec; });
                // The eyes take the cloth colour, so they look like holes. They lie above the
                // stripe, where the cloth is what would show through.
                cv.Layer([&](Vector2 p) { return std::min(Circle(p, c + Vector2(-r * 0.3f, r * 0.15f), r * 0.18f),
                                                          Circle(p, c + Vector2(r * 0.3f, r * 0.15f), r * 0.18f)); },
                         [&](Vector2) { return base; });
                break;
        }
    });
}

std::shared_ptr<Texture> SpriteArt::Bar(int w, int h) {
    return Canvas::Deferred(w, h, "bar", [=](SpriteCanvas& cv) {
        Vector2 c(w * 0.5f, h * 0.5f);
        // Passing c minus half a pixel as the half size fills the texture almost to its edges. The
        // corner radius comes from the height, so a bar should be at least as wide as it is high.
        cv.Layer([&](Vector2 p) { return RoundBox(p, c, c - Vector2(0.5f), h * 0.4f); }, [&](Vector2) { return Color::White(); });
    });
}

std::shared_ptr<Texture> SpriteArt::EdgeArrow(int size) {
    return Canvas::Deferred(size, size, "edge arrow", [=](SpriteCanvas& cv) {
        const float s = static_cast<float>(size);
        const Vector2 c(s * 0.5f, s * 0.5f);
        // A broad arrowhead: the intersection of two half-planes and a notch at the back.
        auto head = [&](Vector2 p, float k) {
            // Dividing by k scales the arrow about the centre. The tip lies on the right at about
            // 0.37 s for k = 1 and 0.29 s for 0.78, so the unrotated sprite points along +x.
            Vector2 q = (p - c) / k;
            // (0.6, 0.8) has length 1, so this and the mirrored line below are true distances to
            // the two slanted edges.
            float upper = (q.y * 0.8f + q.x * 0.6f) - s * 0.22f;
            float lower = (-q.y * 0.8f + q.x * 0.6f) - s * 0.22f;
            float back = -q.x - s * 0.3f + std::fabs(q.y) * 0.55f;
            return std::max({upper, lower, back});
        };
        cv.Layer([&](Vector2 p) { return head(p, 1.0f); }, [&](Vector2) { return Color(0.05f, 0.05f, 0.08f, 0.85f); });
        cv.Layer([&](Vector2 p) { return head(p, 0.78f); }, [&](Vector2) { return Color::White(); });
    });
}

std::shared_ptr<Texture> SpriteArt::SoftDot(int size) {
    return Canvas::Deferred(size, size, "soft dot", [=](SpriteCanvas& cv) {
        float s = static_cast<float>(size);
        cv.Layer([&](Vector2 p) { return Circle(p, {s * 0.5f, s * 0.5f}, s * 0.48f); }, [&](Vector2 p) {
            float d = glm::length(p - Vector2(s * 0.5f)) / (s * 0.48f);
            // Alpha falls as 1 - d * d: 0.75 halfway out and 0 at the rim, so the disc has no
            // visible edge. The clamp catches pixels sampled just past the rim, where the value
            // would turn negative.
            return Color(1, 1, 1, std::clamp(1.0f - d * d, 0.0f, 1.0f));
        });
    });
}

}  // namespace gw

namespace gw {
namespace {
// Distance to the segment a-b, in pixels.
float Segment(Vector2 p, Vector2 a, Vector2 b) { return Sdf::Segment(p, a, b, 0.0f); }
using Sdf::Convex;
using Sdf::Triangle;
}  // namespace

std::shared_ptr<Texture> SpriteArt::GameIcon(int size) {
    return Canvas::Deferred(size, size, "game icon", [=](SpriteCanvas& cv) {
        const float s = static_cast<float>(size);
        const Vector2 c(s * 0.5f, s * 0.5f);
        const Vector2 half(s * 0.46f, s * 0.46f);
        const float corner = s * 0.2f;
        // Used as the backdrop and again as a mask: max with this distance keeps the sun and the
        // foam inside the rounded corners.
        auto badge = [&](Vector2 p) { return RoundBox(p, c, half, corner); };
        // Sky above the horizon, sea below, both inside the rounded badge (y is up).
        const float horizon = s * 0.36f;
        cv.Layer(badge, [&](Vector2 p) {
            // Both blends start or end at the horizon: the sky runs from 0 there to 1 at the top
            // edge, the sea from 0 at the bottom edge to 1 there.
            if (p.y > horizon) return Color::Lerp(ArtPalette::Horizon, ArtPalette::Sky, (p.y - horizon) / (s - horizon));
            return Color::Lerp(ArtPalette::SeaDeep, ArtPalette::SeaShallow, p.y / horizon);
        });
        // The sun low on the left.
        cv.Layer([&](Vector2 p) { return std::max(Circle(p, {s * 0.27f, s * 0.62f}, s * 0.1f), badge(p)); },
                 [&](Vector2) { return Color(1.0f, 0.93f, 0.65f, 1.0f); });
        // Hull: a wide trapezoid sitting on the water, with the painted stripe.
        const float deck = horizon + s * 0.07f, keel = horizon - s * 0.07f;
        auto hull = [&](Vector2 p) {
            // Corners go counterclockwise, as in the other Convex call in Pointer; keep that order
            // when moving them.
            return Convex(p, {{s * 0.32f, keel}, {s * 0.68f, keel}, {s * 0.8f, deck}, {s * 0.2f, deck}});
        };
        cv.Layer(hull, [&](Vector2) { return ArtPalette::Wood; });
        // A thin band just below the deck, intersected with the hull so that its ends follow the
        // sloping sides.
        cv.Layer([&](Vector2 p) { return std::max(hull(p), std::fabs(p.y - (deck - s * 0.03f)) - s * 0.012f); },
                 [&](Vector2) { return ArtPalette::Trim; });
        // Mast, two sails and the flag.
        const float mastX = s * 0.5f, mastTop = s * 0.86f;
        // Centre and half height are worked out from deck and mastTop, so the mast keeps reaching
        // from one to the other if either moves.
        cv.Layer([&](Vector2 p) { return RoundBox(p, {mastX, (deck + mastTop) * 0.5f}, {s * 0.012f, (mastTop - deck) * 0.5f}, 1.0f); },
                 [&](Vector2) { return ArtPalette::WoodDark; });
        // The sail starts 0.025 s beside the mast to leave a gap, and the final 0.01 s fattens the
        // triangle and rounds its corners.
        cv.Layer([&](Vector2 p) { return Triangle(p, {mastX + s * 0.025f, mastTop - s * 0.04f}, {mastX + s * 0.025f, deck + s * 0.05f},
                                                  {mastX + s * 0.26f, deck + s * 0.05f}) - s * 0.01f; },
                 [&](Vector2) { return ArtPalette::SailCloth; });
        // The second sail starts lower, is narrower and a shade darker, so the two do not look
        // like a mirrored pair.
        cv.Layer([&](Vector2 p) { return Triangle(p, {mastX - s * 0.025f, mastTop - s * 0.12f}, {mastX - s * 0.025f, deck + s * 0.05f},
                                                  {mastX - s * 0.2f, deck + s * 0.05f}) - s * 0.01f; },
                 [&](Vector2) { return ArtPalette::Shade(ArtPalette::SailCloth, 0.9f); });
        cv.Layer([&](Vector2 p) { return Triangle(p, {mastX, mastTop}, {mastX, mastTop - s * 0.07f}, {mastX - s * 0.1f, mastTop - s * 0.035f}); },
                 [&](Vector2) { return ArtPalette::FlagRed; });
        // A gull over the sail: two arcs meeting in a point.
        auto wing = [&](Vector2 p, Vector2 a, Vector2 b, Vector2 m) { return std::min(Segment(p, a, m), Segment(p, m, b)); };
        cv.Layer([&](Vector2 p) {
            Vector2 g(s * 0.76f, s * 0.76f);
            float w = s * 0.07f;
            // Both wings end at g, which forms the body. The 0.012 s taken off at the end gives
            // the lines their thickness; without it they would have no inside.
            return std::min(wing(p, g + Vector2(-w * 1.6f, w * 0.2f), g, g + Vector2(-w * 0.8f, w * 0.55f)),
                            wing(p, g, g + Vector2(w * 1.6f, w * 0.2f), g + Vector2(w * 0.8f, w * 0.55f))) - s * 0.012f;
        }, [&](Vector2) { return ArtPalette::Iron; });
        // Foam where the hull meets the sea.
        cv.Layer([&](Vector2 p) { return std::max(RoundBox(p, {s * 0.5f, keel}, {s * 0.26f, s * 0.012f}, s * 0.01f), badge(p)); },
                 [&](Vector2) { return ArtPalette::Foam; });
    });
}

}  // namespace gw

namespace gw {
namespace {
// A five-pointed star's distance, tips at radius r, one pointing up.
float StarShape(Vector2 p, Vector2 c, float r) {
    Vector2 q = p - c;
    float a = std::atan2(q.y, q.x), d = glm::length(q);
    float k = std::cos(std::fmod(a + Mathf::PI * 2.5f, 2.0f * Mathf::PI / 5.0f) - Mathf::PI / 5.0f);
    // 0.809017 is cos(36 degrees), the smallest value k takes. Rescaling from there lets t use the
    // full range, so the notches reach 0.42 r exactly and the tips r.
    const float t = (k - 0.809017f) / (1.0f - 0.809017f);   // 0 between two tips, 1 at a tip
    // The gap is measured along the ray from the centre, which is longer than the way straight to
    // a slanted edge; 0.7 shortens it to keep the edge soft.
    return (d - r * (0.42f + 0.58f * t * t)) * 0.7f;
}
}  // namespace

std::shared_ptr<Texture> SpriteArt::Star(int size) {
    return Canvas::Deferred(size, size, "star", [=](SpriteCanvas& cv) {
        float s = static_cast<float>(size);
        // Slightly below the middle, so the upper tip ends at 0.96 s.
        Vector2 c(s * 0.5f, s * 0.48f);
        cv.Layer([&](Vector2 p) { return StarShape(p, c, s * 0.48f); }, [&](Vector2) { return Color(0.8f, 0.8f, 0.8f, 1.0f); });
        cv.Layer([&](Vector2 p) { return StarShape(p, c, s * 0.4f); }, [&](Vector2 p) {
            return Color::Lerp(Color(0.85f, 0.85f, 0.85f), Color::White(), (p.y - c.y) / (s * 0.4f) + 0.5f);
        });
    });
}

std::shared_ptr<Texture> SpriteArt::Check(int size) {
    return Canvas::Deferred(size, size, "check", [=](SpriteCanvas& cv) {
        float s = static_cast<float>(size);
        Vector2 c(s * 0.5f, s * 0.5f);
        cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.46f); }, [&](Vector2) { return Color(0.18f, 0.55f, 0.25f, 1.0f); });
        cv.Layer([&](Vector2 p) {
            // The two strokes share their lower corner, and with the half width of 0.055 s taken
            // off, the joint and the ends come out round.
            return std::min(Segment(p, c + Vector2(-s * 0.22f, s * 0.02f), c + Vector2(-s * 0.06f, -s * 0.16f)),
                            Segment(p, c + Vector2(-s * 0.06f, -s * 0.16f), c + Vector2(s * 0.24f, s * 0.18f))) - s * 0.055f;
        }, [&](Vector2) { return Color::White(); });
    });
}

std::shared_ptr<Texture> SpriteArt::Chest(int size) {
    return Canvas::Deferred(size, size, "chest", [=](SpriteCanvas& cv) {
        float s = static_cast<float>(size);
        Vector2 c(s * 0.5f, s * 0.5f);
        const Color band = ArtPalette::Shade(ArtPalette::Gold, 0.85f);
        // Gold spilling over the rim, the lid open behind it.
        cv.Layer([&](Vector2 p) { return RoundBox(p, c + Vector2(0, s * 0.2f), {s * 0.36f, s * 0.12f}, s * 0.08f); },
                 [&](Vector2) { return ArtPalette::Shade(ArtPalette::Wood, 0.8f); });
        for (int i = 0; i < 5; ++i) {
            // Centres are 0.12 s apart with a radius of 0.08 s, so the coins overlap; i % 2 lifts
            // every second one by 0.04 s to make an uneven heap.
            Vector2 at = c + Vector2(s * (-0.24f + 0.12f * static_cast<float>(i)), s * (0.08f + 0.04f * static_cast<float>(i % 2)));
            cv.Layer([&](Vector2 p) { return Circle(p, at, s * 0.08f); }, [&](Vector2) { return ArtPalette::Gold; });
        }
        // Drawn after the coins: its top edge is 0.06 s above the centre, below the coin centres,
        // so it hides their lower parts and they seem to lie inside.
        cv.Layer([&](Vector2 p) { return RoundBox(p, c - Vector2(0, s * 0.14f), {s * 0.4f, s * 0.2f}, s * 0.04f); },
                 [&](Vector2) { return ArtPalette::Wood; });
        // Reuses the front's box so that the band ends exactly at its sides.
        cv.Layer([&](Vector2 p) { return std::max(RoundBox(p, c - Vector2(0, s * 0.14f), {s * 0.4f, s * 0.2f}, s * 0.04f),
                                                  std::fabs(p.y - (c.y - s * 0.02f)) - s * 0.03f); },
                 [&](Vector2) { return band; });
        cv.Layer([&](Vector2 p) { return RoundBox(p, c - Vector2(0, s * 0.1f), {s * 0.06f, s * 0.07f}, s * 0.02f); },
                 [&](Vector2) { return band; });
    });
}

std::shared_ptr<Texture> SpriteArt::RouletteWheel(int segments, int size) {
    return Canvas::Deferred(size, size, "roulette wheel", [=](SpriteCanvas& cv) {
        float s = static_cast<float>(size);
        Vector2 c(s * 0.5f, s * 0.5f);
        // At least one wedge, or the step below would divide by zero.
        const int n = std::max(segments, 1);
        const float step = 360.0f / static_cast<float>(n);
        const Color colours[] = {Color(0.78f, 0.2f, 0.17f), Color(0.96f, 0.9f, 0.76f), Color(0.16f, 0.4f, 0.7f),
                                 Color(0.96f, 0.9f, 0.76f)};
        // Segment 0 is the jackpot, in gold; the others alternate, clockwise from the top.
        auto wedge = [&](Vector2 p) {
            Vector2 q = p - c;
            // With x and y swapped, atan2 gives 0 straight up and grows clockwise, from -180 to
            // 180 degrees.
            float cw = std::atan2(q.x, q.y) * 57.29578f;   // clockwise from the top
            // Rounding centres wedge 0 on the top instead of starting it there. With 8 wedges of
            // 45 degrees, 20 gives 0, 30 gives 1 and -30 gives -1.
            int k = static_cast<int>(std::lround(cw / step));
            // In C++ the remainder of a negative number is negative, so n is added and the
            // remainder taken again: -1 becomes 7 of 8.
            return ((k % n) + n) % n;
        };
        cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.5f - 1.0f); }, [&](Vector2) { return ArtPalette::Shade(ArtPalette::Gold, 0.7f); });
        cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.45f); }, [&](Vector2 p) {
            int k = wedge(p);
            if (k == 0) return ArtPalette::Gold;
            // k is at least 1 here, so the index cannot go negative. Cream fills the even wedges,
            // so neighbours among the non-gold ones differ for any count.
            return colours[(k - 1) % 4];
        });
        // Thin lines between the wedges.
        cv.Layer([&](Vector2 p) {
            Vector2 q = p - c;
            // The half step moves the wedge borders onto multiples of step: with 45 degree wedges
            // the border at 22.5 becomes 45, where off is 0.
            float cw = std::atan2(q.x, q.y) * 57.29578f + step * 0.5f;
            float off = std::fmod(std::fmod(cw, step) + step, step);
            // Angle to the nearest border times the radius is a length in pixels, so the line
            // stays equally thick from hub to rim.
            float along = std::min(off, step - off) * Mathf::PI / 180.0f * glm::length(q);
            return std::max(along - s * 0.004f, Circle(p, c, s * 0.45f));
        }, [&](Vector2) { return ArtPalette::Shade(ArtPalette::Gold, 0.6f); });
        // The hub covers the centre, where the lines run together.
        cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.09f); }, [&](Vector2) { return ArtPalette::Shade(ArtPalette::Gold, 0.75f); });
        cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.06f); }, [&](Vector2) { return ArtPalette::Gold; });
    });
}

std::shared_ptr<Texture> SpriteArt::Pointer(int width, int height) {
    return Canvas::Deferred(width, height, "pointer", [=](SpriteCanvas& cv) {
        float w = static_cast<float>(width), h = static_cast<float>(height);
        // A drop pointing down from a round head at the top.
        auto drop = [&](Vector2 p, float grow) {
            float head = Circle(p, {w * 0.5f, h * 0.72f}, w * 0.36f + grow);
            // The triangle's upper corners sit at the ends of the head's horizontal diameter, 0.5
            // w plus and minus 0.36 w, so head and point join without a step. A negative grow
            // pulls in the head, the corners and the tip together.
            float body = Convex(p, {{w * 0.5f, h * 0.04f - grow}, {w * 0.86f + grow, h * 0.72f}, {w * 0.14f - grow, h * 0.72f}});
            return std::min(head, body);
        };
        cv.Layer([&](Vector2 p) { return drop(p, 0.0f); }, [&](Vector2) { return ArtPalette::Shade(ArtPalette::FlagRed, 0.6f); });
        cv.Layer([&](Vector2 p) { return drop(p, -w * 0.07f); }, [&](Vector2) { return ArtPalette::FlagRed; });
        cv.Layer([&](Vector2 p) { return Circle(p, {w * 0.5f, h * 0.72f}, w * 0.12f); }, [&](Vector2) { return ArtPalette::Gold; });
    });
}

std::shared_ptr<Texture> SpriteArt::Lamp(const Color& colour, int size) {
    return Canvas::Deferred(size, size, "lamp", [=](SpriteCanvas& cv) {
        float s = static_cast<float>(size);
        Vector2 c(s * 0.5f, s * 0.5f);
        cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.46f); }, [&](Vector2 p) {
            float d = glm::length(p - c) / (s * 0.46f);
            // Opaque out to d = 0.2, then fading to 0.2 at the rim, so a faint edge remains. The
            // alpha of the given colour is not used.
            return Color(colour.r, colour.g, colour.b, std::clamp(1.2f - d, 0.0f, 1.0f));
        });
        cv.Layer([&](Vector2 p) { return Circle(p, c, s * 0.26f); }, [&](Vector2) { return Color::Lerp(colour, Color::White(), 0.45f); });
    });
}

std::shared_ptr<Texture> SpriteArt::Calendar(int size) {
    return Canvas::Deferred(size, size, "calendar", [=](SpriteCanvas& cv) {
        float s = static_cast<float>(size);
        Vector2 c(s * 0.5f, s * 0.46f);
        cv.Layer([&](Vector2 p) { return RoundBox(p, c, {s * 0.38f, s * 0.36f}, s * 0.06f); }, [&](Vector2) { return Color::White(); });
        // The page's own box cut to the part above c.y + 0.16 s, so the red header keeps the
        // rounded top corners.
        cv.Layer([&](Vector2 p) { return std::max(RoundBox(p, c, {s * 0.38f, s * 0.36f}, s * 0.06f), c.y + s * 0.16f - p.y); },
                 [&](Vector2) { return ArtPalette::FlagRed; });
        for (int i = 0; i < 2; ++i) {
            float x = c.x + (i == 0 ? -s * 0.2f : s * 0.2f);
            // The rings reach 0.09 s above the page's top edge and so look threaded through it.
            cv.Layer([&](Vector2 p) { return RoundBox(p, {x, c.y + s * 0.37f}, {s * 0.04f, s * 0.08f}, s * 0.03f); },
                     [&](Vector2) { return ArtPalette::Iron; });
        }
        // A gift bow in the middle of the page: the reward of the day.
        cv.Layer([&](Vector2 p) { return RoundBox(p, c - Vector2(0, s * 0.08f), {s * 0.16f, s * 0.12f}, s * 0.02f); },
                 [&](Vector2) { return ArtPalette::Gold; });
        // The ribbon has the same centre and height as the gold box and must follow it to be seen.
        cv.Layer([&](Vector2 p) { return RoundBox(p, c - Vector2(0, s * 0.08f), {s * 0.03f, s * 0.12f}, 0.5f); },
                 [&](Vector2) { return ArtPalette::FlagRed; });
    });
}

}  // namespace gw
