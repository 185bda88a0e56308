#pragma once
// TeleportArt: the look of a teleport: a ring of weathered stone pillars standing in the
// sea with lanterns on top and a slowly turning glow on the water between them, and its
// pictures for the maps.
#include <memory>

#include "engine/render/Texture.h"

namespace gw {

class GameObject;
class Transform;

namespace TeleportArt {
// The gate under parent: pillars on a circle of the given radius (world units) and a
// turning glow ("Glow") on the water. Returns the gate's root.
GameObject* BuildGate(Transform* parent, float radius);
// A map picture: a glowing ring with a spiral, drawn in the middle `fraction` of a square
// picture (the rest transparent), so it sits at the scale of the island pictures around it.
// Unvisited teleports are grey.
std::shared_ptr<Texture> MapIcon(bool visited, float fraction, int size = 64);
}  // namespace TeleportArt

}  // namespace gw
