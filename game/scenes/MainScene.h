#pragma once
namespace gw {
class Scene;
// The sea scene the game plays in.
void BuildMainScene(Scene& scene);
}  // namespace gw
