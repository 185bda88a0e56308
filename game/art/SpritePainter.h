#pragma once
// SpritePainter: paints interface pictures in code from distance functions (negative
// inside a shape), one anti-aliased layer over another, into an RGBA texture.
//
//   SpriteCanvas cv(64, 64, "icon");
//   cv.Layer([&](Vector2 p) { return Sdf::Circle(p, {32, 32}, 20); }, [](Vector2) { return Color::White(); });
//   std::shared_ptr<Texture> t = cv.Done();
//
// Pixel centres are at (x + 0.5, y + 0.5), y up (the texture's bottom row is row 0).
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace gw {

namespace Sdf {
float Circle(Vector2 p, Vector2 c, float r);                          // disc of radius r at c
float RoundBox(Vector2 p, Vector2 c, Vector2 half, float r);          // box of half-size half, corners rounded by r
float Segment(Vector2 p, Vector2 a, Vector2 b, float r);              // a stroke of half-width r from a to b
float Polygon(Vector2 p, const std::vector<Vector2>& ring);           // a simple polygon, either orientation
float Convex(Vector2 p, std::initializer_list<Vector2> corners);      // a convex polygon, corners counter-clockwise
float Triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c);           // a triangle, either winding
float Coverage(float d);                                              // one pixel of anti-aliasing

// A polygon prepared for many distance queries (its edges and their lengths worked out once).
class PolygonShape {
public:
    explicit PolygonShape(const std::vector<Vector2>& ring);
    float operator()(Vector2 p) const;                                // as Polygon(p, ring)

private:
    struct Edge {
        Vector2 a, e;        // start and direction (b - a)
        float invLen2;       // 1 / |e|^2, 0 for a point
    };
    std::vector<Edge> edges_;
};
}  // namespace Sdf

class SpriteCanvas {
public:
    SpriteCanvas(int w, int h, const char* name);
    // Blends color(p) over the picture wherever dist(p) < 0 (straight alpha).
    void Layer(const std::function<float(Vector2)>& dist, const std::function<Color(Vector2)>& color);
    // Cuts dist's inside out of what is painted so far (a hole down to the transparency).
    void Erase(const std::function<float(Vector2)>& dist);
    // With true distances (never shorter than the real one), blocks of pixels far outside a
    // shape are skipped and blocks deep inside are covered without a question per pixel.
    // Shapes whose "distance" may overshoot leave this off (the default).
    void SetSkipByBlocks(bool on) { skipByBlocks_ = on; }
    std::shared_ptr<Texture> Done();                                  // writes the texture and marks it changed

    // A picture of w x h painted when it is first wanted (Texture::CreateLazy): paint(cv) lays
    // its layers on a canvas of that size as usual. The scene that asks for a hundred pictures
    // waits for none.
    template <typename Paint>
    static std::shared_ptr<Texture> Deferred(int w, int h, const char* name, Paint paint) {
        return Texture::CreateLazy(w, h, name, [w, h, label = std::string(name), paint = std::move(paint)](Texture& out) {
            SpriteCanvas cv(w, h, label.c_str());
            paint(cv);
            out.pixels() = std::move(cv.Done()->pixels());   // the canvas's own picture: no copy
        });
    }
    int width() const { return t_->width(); }
    int height() const { return t_->height(); }

private:
    // Calls paint(index, p, coverage) for every pixel the shape covers at all.
    template <typename Paint>
    void Cover(const std::function<float(Vector2)>& dist, Paint paint);
    std::shared_ptr<Texture> t_;
    std::vector<Color> px_;
    bool skipByBlocks_ = false;
};

}  // namespace gw
