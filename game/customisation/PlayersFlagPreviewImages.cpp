#include "game/customisation/PlayersFlagPreviewImages.h"

#include "engine/ui/Image.h"
#include "game/ai/Faction.h"
#include "game/art/ClothArt.h"
#include "game/ui/Icons.h"

namespace gw {

void PlayersFlagPreviewImages::OnEnable() {
    // Listening is kept while active and answers only while isPlayersFlag is set, so a holder
    // may switch the flag to the player's and back without a stale subscription.
    listener_.ListenToFlag([this] {
        if (isPlayersFlag) UpdateState();
    });
    if (isPlayersFlag) UpdateState();
}

void PlayersFlagPreviewImages::OnDisable() { listener_.Clear(); }

void PlayersFlagPreviewImages::SetItemColour(Image* image, const Color& c) const {
    if (!image) return;
    image->color = ignoreAlphaChanel ? Color(c.r, c.g, c.b, image->color.a) : c;
}

void PlayersFlagPreviewImages::SetFaction(const Faction* f) {
    if (!f) return;
    ClothArt::Register();
    if (Image* base = flagBase.get()) {
        base->sprite = Icons::Find(f->GetFlagBase());
        SetItemColour(base, f->GetBaseColor());
    }
    if (Image* icon = flagIcon.get()) {
        SetItemColour(icon, f->GetIconColor());
        icon->sprite = Icons::Find(f->GetFlagIcon());
    }
}

void PlayersFlagPreviewImages::UpdateState() { SetFaction(PlayersLook::PlayersFaction()); }

}  // namespace gw
