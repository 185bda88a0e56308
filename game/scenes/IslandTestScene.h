#pragma once
// The "island-test" scene: one enemy island with its towers and defenders and the
// player's ship out at sea, to try the capture of an island on its own.
namespace gw {

class Scene;

inline constexpr const char* kIslandTestIslandId = "test_isle";
void BuildIslandTestScene(Scene& scene);

}  // namespace gw
