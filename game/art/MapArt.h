#pragma once
// MapArt: the pictures of the maps: an island seen from above (drawn from its outline, so
// every island looks like itself), ship and player arrows, the route pin, the raid ring,
// the minimap's grid tile and stars; the flag parts that take a faction's colours are the
// ships' own (ClothArt).
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace gw::MapArt {

// The island's outline (local x, z in world units) drawn into a square picture that spans
// `extent` world units, centred on the island: sand, grass, a dark shore line.
std::shared_ptr<Texture> IslandIcon(const std::vector<Vector2>& outline, float extent, int size = 64);
std::shared_ptr<Texture> ShipArrow(int size = 32);        // a white arrow pointing up, dark rim (tinted by faction)
std::shared_ptr<Texture> PlayerArrow(int size = 48);      // the player's arrow: gold with a white rim
std::shared_ptr<Texture> PlayerDot(int size = 48);        // the player on the world map: a ringed dot
std::shared_ptr<Texture> RoutePin(int size = 48);         // the trace target: a gold cross in a ring
std::shared_ptr<Texture> RaidRing(int size = 64);         // a raid under way: a red ring with crossed blades
std::shared_ptr<Texture> GridTile(int size = 64);         // thin lines along two edges, for a repeating grid
std::shared_ptr<Texture> Star(int size = 32);             // a white five-pointed star
// Registers the flag cloth and emblems under the factions' sprite names (the ships' own
// flag pictures, ClothArt), unless already there.
void RegisterFlagSprites();

}  // namespace gw::MapArt
