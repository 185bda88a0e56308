#pragma once
// ArtPalette: the game's warm, low-poly colours, shared by every procedural model so
// that ships, islands and effects read as one world.
#include "engine/core/Math.h"

namespace gw::ArtPalette {

inline constexpr Color SeaDeep{0.11f, 0.42f, 0.56f, 1.0f};
inline constexpr Color SeaShallow{0.22f, 0.62f, 0.68f, 1.0f};
inline constexpr Color Sky{0.53f, 0.76f, 0.90f, 1.0f};
inline constexpr Color Horizon{0.78f, 0.86f, 0.88f, 1.0f};
inline constexpr Color SandWet{0.80f, 0.68f, 0.45f, 1.0f};
inline constexpr Color Sand{0.95f, 0.85f, 0.60f, 1.0f};
inline constexpr Color Grass{0.45f, 0.68f, 0.28f, 1.0f};
inline constexpr Color GrassDark{0.33f, 0.55f, 0.22f, 1.0f};
inline constexpr Color Leaf{0.20f, 0.48f, 0.22f, 1.0f};
inline constexpr Color LeafLight{0.32f, 0.60f, 0.25f, 1.0f};
inline constexpr Color Rock{0.58f, 0.55f, 0.50f, 1.0f};
inline constexpr Color Stone{0.72f, 0.68f, 0.60f, 1.0f};
inline constexpr Color Trunk{0.45f, 0.30f, 0.18f, 1.0f};
inline constexpr Color Wall{0.96f, 0.91f, 0.80f, 1.0f};
inline constexpr Color Roof{0.78f, 0.33f, 0.20f, 1.0f};
inline constexpr Color Wood{0.55f, 0.34f, 0.18f, 1.0f};        // hull planks
inline constexpr Color WoodLight{0.74f, 0.53f, 0.30f, 1.0f};   // deck
inline constexpr Color WoodDark{0.30f, 0.19f, 0.11f, 1.0f};    // masts, rails
inline constexpr Color Trim{0.85f, 0.65f, 0.25f, 1.0f};        // the hull's painted stripe
inline constexpr Color Iron{0.18f, 0.18f, 0.20f, 1.0f};
inline constexpr Color SailCloth{0.97f, 0.93f, 0.84f, 1.0f};
inline constexpr Color FlagRed{0.82f, 0.18f, 0.15f, 1.0f};
inline constexpr Color Gold{0.98f, 0.78f, 0.22f, 1.0f};
inline constexpr Color Foam{0.95f, 0.98f, 1.0f, 1.0f};

Color Shade(const Color& c, float f);   // c with its rgb scaled by f (alpha kept)

}  // namespace gw::ArtPalette
