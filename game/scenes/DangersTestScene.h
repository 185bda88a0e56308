#pragma once
// The "dangers-test" scene: fishing and each of the sea's dangers close together, for a look
// at them and for tests: the ship starts inside a fishing ground, a rock zone with a crab
// guardian and a chest lies to starboard, a monster zone ahead is awake from the start, the
// megalodon comes after a few seconds, and sharks hunt the ground's fish.
namespace gw {

class Scene;

void BuildDangersTestScene(Scene& scene);

}  // namespace gw
