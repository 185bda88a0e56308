#pragma once
// The "art-demo" scene: every ship level in two rows on the sea, an island with its
// tower, the battle effects and bars over the ships, seen by one camera.
namespace gw {

class Scene;

void BuildArtDemoScene(Scene& scene);

}  // namespace gw
