#pragma once
// The loader scene "loader", the first scene of the game: the title, the loading bar with
// its marker and percentage, and the Preloader that loads "main" behind it.
namespace gw {

class Scene;

void BuildLoaderScene(Scene& scene);

}  // namespace gw
