#pragma once
namespace gw {
class Scene;
// A showcase of the interface toolkit: buttons, bars, a radial dial, a scroll list and
// English and Cyrillic text ("ui-demo"). The button logs "Demo button clicked N".
void BuildUiDemoScene(Scene& scene);
// A compact strip of interface samples (text in two scripts, a button, a bar, a scroll
// list) at the lower middle of the screen, for the art demo. The button logs "Sample fired N".
void AddInterfaceSample();
}  // namespace gw
