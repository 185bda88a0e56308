/*
 * Appends simple solids to a mesh, one flat-coloured face at a time. Box and Prism place corners
 * given as -1..1 by scaling them with half the size, turning them and adding the centre. The round
 * shapes step around a circle and add a face or two per side, so their cost grows with the side
 * count. Nothing is cleared first, so calls on one mesh build up a model.
 */
#include "game/art/ArtShapes.h"

#include <cmath>

#include "game/art/ArtPalette.h"

namespace gw {

// Channels are not clamped: an f above 1 can take one past 1.
Color ArtPalette::Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

namespace ArtShapes {

void Box(Mesh& m, const Vector3& c, const Vector3& s, const Color& col, const Quaternion& q) {
    Vector3 h = s * 0.5f;
    auto P = [&](float x, float y, float z) { return c + q * Vector3(x * h.x, y * h.y, z * h.z); };
    // Each face listed so that cross(b - a, c - a) points outwards.
    m.AddFlatQuad(P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), col);                          // top
    m.AddFlatQuad(P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1), ArtPalette::Shade(col, 0.7f));  // bottom
    m.AddFlatQuad(P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), col);                          // +z
    m.AddFlatQuad(P(1, -1, -1), P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), col);                      // -z
    m.AddFlatQuad(P(1, -1, 1), P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), col);                          // +x
    m.AddFlatQuad(P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), col);                      // -x
}

// The underside is left open: there are two slopes and two gable ends, but no bottom face.
void Prism(Mesh& m, const Vector3& c, const Vector3& s, const Color& col, const Quaternion& q) {
    Vector3 h = s * 0.5f;
    auto P = [&](float x, float y, float z) { return c + q * Vector3(x * h.x, y * h.y, z * h.z); };
    m.AddFlatQuad(P(-1, -1, -1), P(-1, -1, 1), P(0, 1, 1), P(0, 1, -1), col);   // left slope
    m.AddFlatQuad(P(1, -1, 1), P(1, -1, -1), P(0, 1, -1), P(0, 1, 1), ArtPalette::Shade(col, 0.9f));  // right slope
    m.AddFlatTriangle(P(-1, -1, 1), P(1, -1, 1), P(0, 1, 1), col);
    m.AddFlatTriangle(P(1, -1, -1), P(-1, -1, -1), P(0, 1, -1), col);
}

void Cylinder(Mesh& m, const Vector3& base, float r0, float r1, float height, int sides, const Color& col, bool caps) {
    if (sides < 3) sides = 3;
    Vector3 top = base + Vector3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vector3 d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
        m.AddFlatQuad(base + d0 * r0, top + d0 * r1, top + d1 * r1, base + d1 * r0, col);
        if (caps) {
            // A radius of 0 brings that end to a point, where a cap would be only triangles
            // without area, so it is left out.
            if (r1 > 0) m.AddFlatTriangle(top, top + d1 * r1, top + d0 * r1, col);
            if (r0 > 0) m.AddFlatTriangle(base, base + d0 * r0, base + d1 * r0, ArtPalette::Shade(col, 0.7f));
        }
    }
}

// The base has no face, so a cone seen from below is open.
void Cone(Mesh& m, const Vector3& base, float radius, float height, int sides, const Color& col, float twist) {
    if (sides < 3) sides = 3;
    Vector3 tip = base + Vector3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        float a0 = twist + 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = twist + 2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vector3 p0 = base + Vector3(std::sin(a0), 0, std::cos(a0)) * radius;
        Vector3 p1 = base + Vector3(std::sin(a1), 0, std::cos(a1)) * radius;
        m.AddFlatTriangle(p0, tip, p1, col);
    }
}

void Spar(Mesh& m, const Vector3& a, const Vector3& b, float radius, int sides, const Color& col) {
    Vector3 axis = b - a;
    float len = glm::length(axis);
    // Ends that coincide give no direction, and dividing by the length would fail, so nothing is
    // added.
    if (len <= 1e-5f) return;
    Vector3 dir = axis / len;
    // A nearly vertical pole is almost parallel to Up, and their cross product would be too short
    // to normalise well; Right takes over there.
    Vector3 helper = std::fabs(dir.y) < 0.95f ? Vec::Up : Vec::Right;
    Vector3 u = glm::normalize(glm::cross(helper, dir));
    // dir and u are perpendicular unit vectors, so v needs no normalising. The two span the circle
    // around the pole.
    Vector3 v = glm::cross(dir, u);
    for (int i = 0; i < sides; ++i) {
        float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vector3 o0 = (u * std::cos(a0) + v * std::sin(a0)) * radius;
        Vector3 o1 = (u * std::cos(a1) + v * std::sin(a1)) * radius;
        m.AddFlatQuad(a + o0, a + o1, b + o1, b + o0, col);
    }
}

void Ball(Mesh& m, const Vector3& c, float r, const Color& col, int rings, int sides) {
    rings = rings < 2 ? 2 : rings;
    auto P = [&](int ring, int side) {
        float th = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings);
        // Odd rings are turned by half a radian, about 29 degrees. With six sides of 60 degrees
        // that is nearly half a side, so corners sit between those of the next ring.
        float ph = 2.0f * Mathf::PI * static_cast<float>(side) / static_cast<float>(sides) + (ring % 2) * 0.5f;
        return c + Vector3(std::sin(th) * std::sin(ph), std::cos(th), std::sin(th) * std::cos(ph)) * r;
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            // The first and last rings shrink to the poles, where two of the four corners
            // coincide, so those rows use triangles. With three rings the corner rows lie at
            // heights r, r/2, -r/2 and -r, giving one row of quads between two of triangles.
            Vector3 a = P(i, j), b = P(i, j + 1), cc = P(i + 1, j + 1), d = P(i + 1, j);
            if (i == 0)
                m.AddFlatTriangle(a, cc, d, col);
            else if (i == rings - 1)
                m.AddFlatTriangle(a, b, d, col);
            else
                m.AddFlatQuad(a, b, cc, d, col);
        }
}

}  // namespace ArtShapes
}  // namespace gw
