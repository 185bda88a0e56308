#pragma once
// ArtShapes: low-poly primitives appended to a Mesh with flat faces and vertex colours,
// the building blocks of the procedural ships, islands and props.
#include "engine/render/Mesh.h"

namespace gw::ArtShapes {

void Box(Mesh& m, const Vector3& center, const Vector3& size, const Color& c,
         const Quaternion& rot = Quaternion(1, 0, 0, 0));                       // an axis box turned by rot
void Prism(Mesh& m, const Vector3& center, const Vector3& size, const Color& c,
           const Quaternion& rot = Quaternion(1, 0, 0, 0));                     // a roof: ridge along z at the top
void Cylinder(Mesh& m, const Vector3& base, float r0, float r1, float height, int sides, const Color& c,
              bool caps = true);                                                 // upright, radius r0 at base, r1 on top
void Cone(Mesh& m, const Vector3& base, float radius, float height, int sides, const Color& c,
          float twist = 0.0f);                                                   // upright, twist turns the base ring (radians)
void Spar(Mesh& m, const Vector3& a, const Vector3& b, float radius, int sides, const Color& c);   // a pole from a to b
void Ball(Mesh& m, const Vector3& center, float radius, const Color& c, int rings = 3, int sides = 6);  // a low-poly sphere

}  // namespace gw::ArtShapes
