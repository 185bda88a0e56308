/*
 * Gives gold and the cargo kinds their 64-pixel pictures by registering sprites under the icon
 * names the content uses. Gold goes first and its entry marks the work as done, so a repeated call
 * returns at once; the cargo list is loaded before it is walked.
 */
#include "game/art/CargoIcons.h"

#include <string>
#include <utility>

#include "game/art/SpriteArt.h"
#include "game/economy/CargoKinds.h"
#include "game/ui/Icons.h"

namespace gw::CargoIcons {
namespace {
// The picture of each icon name of the content.
constexpr std::pair<const char*, SpriteArt::Icon> kPictures[] = {
    {"icon_fish", SpriteArt::Icon::Fish},     {"icon_rum", SpriteArt::Icon::Bottle},
    {"icon_spices", SpriteArt::Icon::Sack},   {"icon_silk", SpriteArt::Icon::Bolt},
    {"icon_timber", SpriteArt::Icon::Logs},   {"icon_tea", SpriteArt::Icon::Leaf},
    {"icon_sugar", SpriteArt::Icon::Sugar},   {"icon_tobacco", SpriteArt::Icon::Tobacco},
    {"icon_pearls", SpriteArt::Icon::Pearl}};

UiSprite Sprite(SpriteArt::Icon icon) {
    UiSprite s;
    s.texture = SpriteArt::IconTexture(icon, 64);
    return s;
}
}  // namespace

void Register() {
    if (Icons::Has("icon_gold")) return;
    using I = SpriteArt::Icon;
    Icons::Register("icon_gold", Sprite(I::Coin));
    CargoKinds::EnsureLoaded();
    for (CargoResource* kind : CargoKinds::All()) {
        // Kinds that share an icon name register it once, and a picture registered earlier is
        // kept.
        if (kind->icon.empty() || Icons::Has(kind->icon)) continue;
        // Stays a crate unless the table below names the icon.
        I picture = I::Crate;
        for (const auto& [name, icon] : kPictures)
            if (kind->icon == name) picture = icon;
        Icons::Register(kind->icon, Sprite(picture));
    }
}

}  // namespace gw::CargoIcons
