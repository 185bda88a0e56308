#pragma once
// Box2D's tolerances (the fat margin of its tree, the slop, the largest move per step) are
// tuned for bodies of a metre or so. Our ships are tens of units long and cannon balls fly
// at sixty units a second, so the world is handed to Box2D at a tenth of its size; every
// position, length, velocity and force crosses this boundary through these factors.
namespace gw::PhysicsUnits {
inline constexpr float kToBox2D = 0.1f;     // Box2D units per world unit
inline constexpr float kFromBox2D = 10.0f;  // world units per Box2D unit
}  // namespace gw::PhysicsUnits
