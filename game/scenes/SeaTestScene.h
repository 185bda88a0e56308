#pragma once
namespace gw {
class Scene;
// "sea-test": the player's ship on open sea with the stick, a few solid islands, the
// border ring and the following camera, for trying the ship's handling.
void BuildSeaTestScene(Scene& scene);
}  // namespace gw
