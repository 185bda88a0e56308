/*
 * Fills one price line with an icon and a number, keeping both values in fields even when the
 * image or text is absent.
 */
#include "game/economy/ParamInterfaceCostLine.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Icons.h"

namespace gw {

void ParamInterfaceCostLine::Init(const std::string& iconName, int32_t count) {
    shownAmount = count;
    shownIcon = iconName;
    if (Image* i = icon.get()) i->sprite = Icons::Find(iconName);
    if (Text* t = amount.get()) t->text = fmt::format("{0}", count);
}

}  // namespace gw
