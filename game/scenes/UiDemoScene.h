#pragma once
namespace gw {
class Scene;
// A showcase of the interface toolkit: buttons, bars, a radial dial, a scroll list and
// English and Cyrillic text ("ui-demo"). The button logs "Demo button clicked N".
void BuildUiDemoScene(Scene& scene);
}  // namespace gw
