/*
 * Paints white interface shapes from coverage formulas, evaluated at pixel centres. Each public
 * function clamps its parameters, builds a key from the clamped values and hands Make a size, a
 * slice border and a formula. Make returns the sprite already stored under that key, or stores a
 * new one whose texture runs the formula when it is painted.
 */
#include "engine/ui/ProceduralSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/RunContext.h"

namespace gw::ProceduralSprites {
namespace {
struct SpriteCache {
    std::map<std::string, UiSprite> sprites;
};

// A white texture whose alpha is the coverage fn gives for each pixel centre.
UiSprite Make(const std::string& key, int w, int h, Vector4 border, const std::function<float(float, float)>& alpha) {
    auto& cache = RunState<SpriteCache>().sprites;
    // The key alone decides a hit; size, border and formula are not compared. Every parameter that
    // changes the picture must therefore be in the key.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Painted when first drawn: a scene asks for many shapes and shows few of them at once.
    auto tex = Texture::CreateLazy(w, h, key, [w, h, alpha](Texture& t) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Formulas may return values outside 0 to 1, so they can be plain distances in
                // pixels.
                float a = std::clamp(alpha(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
                t.SetPixel(x, y, 255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.0f)));
            }
    });
    UiSprite s;
    s.texture = tex;
    s.border = border;
    cache[key] = s;
    return s;
}

// Signed distance from a point to a rounded rectangle centred in a w x h box.
float RoundedDistance(float x, float y, float w, float h, float inset, float r) {
    // q is measured from the centre of the corner arc. With a 28 pixel box, r 12 and no inset, the
    // point (28, 14) gives qx 12 and qy -2, so the result is 12 + 0 - 12 = 0: on the edge. Inside
    // is negative.
    float hx = w * 0.5f - inset, hy = h * 0.5f - inset;
    float qx = std::abs(x - w * 0.5f) - (hx - r), qy = std::abs(y - h * 0.5f) - (hy - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}
}  // namespace

UiSprite White() {
    return Make("ui:white", 4, 4, Vector4(0.0f), [](float, float) { return 1.0f; });
}

UiSprite RoundedRect(int radius) {
    radius = std::clamp(radius, 1, 128);
    int size = radius * 2 + 4;
    float r = static_cast<float>(radius);
    // Radius 12 gives 28 pixels with borders of 13, which leaves 2 pixels in the middle to
    // stretch.
    float b = r + 1.0f;
    return Make("ui:rounded:" + std::to_string(radius), size, size, Vector4(b, b, b, b), [=](float x, float y) {
        return 0.5f - RoundedDistance(x, y, static_cast<float>(size), static_cast<float>(size), 0.0f, r);
    });
}

UiSprite RoundedOutline(int radius, int thickness) {
    radius = std::clamp(radius, 1, 128);
    thickness = std::clamp(thickness, 1, radius);
    int size = radius * 2 + 4;
    float r = static_cast<float>(radius), t = static_cast<float>(thickness);
    float b = r + 1.0f;
    return Make("ui:outline:" + std::to_string(radius) + ":" + std::to_string(thickness), size, size, Vector4(b, b, b, b),
                [=](float x, float y) {
                    float d = RoundedDistance(x, y, static_cast<float>(size), static_cast<float>(size), 0.0f, r);
                    // The smaller of two edges wins: the outer at d = 0 and the inner at d = -t.
                    // With t 4, d = -2 is opaque, d = -4 is half covered and d = -5 is empty.
                    return std::min(0.5f - d, d + t + 0.5f);
                });
}

UiSprite Circle(int diameter) {
    diameter = std::clamp(diameter, 4, 1024);
    float c = static_cast<float>(diameter) * 0.5f;
    return Make("ui:circle:" + std::to_string(diameter), diameter, diameter, Vector4(0.0f),
                [=](float x, float y) { return c - 0.5f - std::hypot(x - c, y - c) + 0.5f; });
}

UiSprite Ring(int diameter, int thickness) {
    diameter = std::clamp(diameter, 4, 1024);
    thickness = std::clamp(thickness, 1, diameter / 2);
    float c = static_cast<float>(diameter) * 0.5f, t = static_cast<float>(thickness);
    return Make("ui:ring:" + std::to_string(diameter) + ":" + std::to_string(thickness), diameter, diameter,
                Vector4(0.0f), [=](float x, float y) {
                    float d = std::hypot(x - c, y - c);
                    // Diameter 128 and thickness 12 put the half-covered edges at distances 63.5
                    // and 51.5 from the centre.
                    float outer = (c - 0.5f) - d + 0.5f, inner = d - (c - 0.5f - t) + 0.5f;
                    return std::min(outer, inner);
                });
}

UiSprite SoftShadow(int radius, int blur) {
    radius = std::clamp(radius, 0, 128);
    blur = std::clamp(blur, 1, 128);
    int size = (radius + blur) * 2 + 4;
    float r = static_cast<float>(radius), bl = static_cast<float>(blur);
    float border = r + bl + 1.0f;
    return Make("ui:shadow:" + std::to_string(radius) + ":" + std::to_string(blur), size, size,
                Vector4(border, border, border, border), [=](float x, float y) {
                    // The inset of bl leaves room around the box for the fade.
                    float d = RoundedDistance(x, y, static_cast<float>(size), static_cast<float>(size), bl, std::max(r, 0.5f));
                    // With blur 16 this is 1 at d = -8, 0.5 on the box's edge and 0 at d = 8.
                    float t = std::clamp(0.5f - d / bl, 0.0f, 1.0f);  // 1 inside, fading over the blur
                    // Smoothstep eases both ends of the fade; the shadow's alpha peaks at 0.6.
                    return t * t * (3.0f - 2.0f * t) * 0.6f;
                });
}

}  // namespace gw::ProceduralSprites
