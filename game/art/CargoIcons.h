#pragma once
// CargoIcons: registers the pictures of gold and of every cargo kind under the icon names
// the content gives them ("icon_gold", "icon_rum", ...), once per run.
namespace gw::CargoIcons {
void Register();   // every kind of the run's cargo list; unknown pictures get a crate
}  // namespace gw::CargoIcons
