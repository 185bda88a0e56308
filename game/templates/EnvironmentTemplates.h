#pragma once
// EnvironmentTemplates: the living sea around the player: foam that runs along every island's
// shore, lighthouses with turning beams, bell buoys that rock and ring when the ship is near,
// gulls that fly out to the ship near land, the ship's wake and its rocking on the swell, and
// the underwater look on the camera.
#include <vector>

namespace gw {

class GameObject;
struct IslandContent;
struct ShipModelParts;

namespace EnvironmentTemplates {
// Builds "Environment" in the scene being built. The camera may be null (no underwater look).
void Build(const std::vector<IslandContent>& islands, GameObject* player, GameObject* camera);
void AddWake(GameObject* ship, float bowZ);        // a wake at the bow that stays on the water
void AddRocking(GameObject* modelHolder, float halfLength, float halfBeam);   // rock a ship's model on the swell
void AddCloth(const ShipModelParts& parts);        // the set sails and the flag move as cloth in a local wind
}  // namespace EnvironmentTemplates

}  // namespace gw
