#pragma once
// Icons: the game's small pictures by name ("icon_gold", "icon_rum"), registered once per
// run by the art that draws them and looked up by interface code. A picture that is dear to
// draw may be registered with its drawing instead, made on its first Find.
#include <functional>
#include <string>

#include "engine/ui/UiSprite.h"

namespace gw::Icons {
void Register(const std::string& name, const UiSprite& sprite);   // add or replace
void RegisterDrawn(const std::string& name, std::function<UiSprite()> draw);   // add or replace, drawn on first Find
UiSprite Find(const std::string& name);                           // an empty sprite when unknown
bool Has(const std::string& name);
}  // namespace gw::Icons
