#pragma once
// Layers: the game's object layer numbers (0..31) and the masks built from them.
#include <cstdint>

namespace gw::Layers {
inline constexpr int Default = 0;       // anything not placed elsewhere
inline constexpr int Ships = 1;         // every ship's hull
inline constexpr int Islands = 2;       // island outlines and rocks (solid)
inline constexpr int Projectiles = 3;   // cannon balls in flight
inline constexpr int Triggers = 4;      // zones: capture, parking, teleport, safe
inline constexpr int UI = 5;            // interface objects
inline constexpr int Pickups = 6;       // loose loot
inline constexpr int Monsters = 7;      // sea monsters and sharks
inline constexpr int Water = 8;         // the sea surface
inline constexpr int FogOfWar = 9;      // the unexplored cells: drawn only by the fog camera into the maps
inline constexpr int Fish = 10;         // fish shoals (the ambient sharks hunt them)

inline constexpr uint32_t Everything = 0xFFFFFFFFu;
constexpr uint32_t Mask(int layer) { return 1u << static_cast<uint32_t>(layer); }   // a mask of one layer
}  // namespace gw::Layers
