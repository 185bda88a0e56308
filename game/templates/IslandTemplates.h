#pragma once
// IslandTemplates: an island of the sea from its content: the raised model, a solid
// outline, the capture, attack and parking zones, tower points, the defenders' muster
// point and the flag that shows who holds it.
#include "engine/core/Math.h"

namespace gw {

class ActionGameSpawnDefenders;
class IslandCapturable;
struct IslandContent;
class Transform;

namespace IslandTemplates {
IslandCapturable* MakeIsland(const IslandContent& content, Transform* parent);   // active island

// The island of the assault scene: the same island with its towers' points and muster point, its
// defence not yet called out, and no zones. Where the player's ship starts, facing it.
struct AssaultIsland {
    IslandCapturable* island = nullptr;
    ActionGameSpawnDefenders* spawner = nullptr;
    Vector3 shipPos{0.0f};
    float shipYaw = 0.0f;
};
AssaultIsland MakeAssaultIsland(const IslandContent& content, Transform* parent);   // after the sea's ships are registered
void AssaultStart(const IslandContent& content, Vector3& position, float& yaw);       // the ship's start, beyond the zone
}  // namespace IslandTemplates

}  // namespace gw
