/*
 * Pairs the repair and ammunition icon names with SpriteArt textures in Icons, after the cargo
 * icons, behind a flag kept per run.
 */
#include "game/templates/IconTemplates.h"

#include "engine/core/RunContext.h"
#include "game/art/CargoIcons.h"
#include "game/art/SpriteArt.h"
#include "game/ui/Icons.h"

namespace gw::IconTemplates {
namespace {

struct IconsMade {
    bool made = false;
};

// Sets the texture alone; the sprite's other fields keep their defaults.
void Add(const char* name, SpriteArt::Icon icon) {
    UiSprite s;
    s.texture = SpriteArt::IconTexture(icon, 64);
    Icons::Register(name, s);
}

}  // namespace

void Register() {
    IconsMade& m = RunState<IconsMade>();
    if (m.made) return;
    // Set before the work, so a second call returns above.
    m.made = true;
    CargoIcons::Register();   // gold and every cargo kind
    Add(kRepair, SpriteArt::Icon::Repair);
    Add(kBall, SpriteArt::Icon::CannonBall);
    Add(kFireBall, SpriteArt::Icon::FireBall);
    Add(kChainShot, SpriteArt::Icon::ChainShot);
}

}  // namespace gw::IconTemplates
