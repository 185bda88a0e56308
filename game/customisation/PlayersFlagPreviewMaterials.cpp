/*
 * Repaints the whole flag when enabled and again on each change of a flag setting. The cloth's
 * picture comes from the faction, while the two colours and the emblem are looked up in the
 * catalogues by their stored settings. Each catalogue that is null or empty falls back, on its
 * own, to the faction's value. The subscription lasts from OnEnable to OnDisable.
 */
#include "game/customisation/PlayersFlagPreviewMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/Faction.h"
#include "game/art/ClothArt.h"
#include "game/core/PlayerSettings.h"
#include "game/customisation/ItemsFactory.h"
#include "game/ui/Icons.h"

namespace gw {

void PlayersFlagPreviewMaterials::OnEnable() {
    listener_.ListenToFlag([this] { UpdateState(); });
    // A setting may have changed while nothing was listening, so the flag is painted at once
    // instead of waiting for the next change.
    UpdateState();
}

void PlayersFlagPreviewMaterials::OnDisable() { listener_.Clear(); }

void PlayersFlagPreviewMaterials::SetFaction(const Faction* f) {
    if (!f) return;
    ClothArt::Register();
    PlayerSettings::Table& s = PlayerSettings::Get();
    if (MeshRenderer* cloth = renderer.get()) {
        Material& m = cloth->OwnMaterial();
        m.texture = Icons::Find(f->GetFlagBase()).texture;
        m.color = factoryBaseColours && !factoryBaseColours->items.empty()
                      ? factoryBaseColours->GetItemByIndex(s.flagColor.value()).item
                      : f->GetBaseColor();
    }
    std::string emblem = f->GetFlagIcon();
    if (factoryIcons && !factoryIcons->items.empty()) emblem = factoryIcons->GetItemByIndex(s.flagIcon.value()).item;
    const Color colour = factoryIconsColours && !factoryIconsColours->items.empty()
                             ? factoryIconsColours->GetItemByIndex(s.flagIconColor.value()).item
                             : f->GetIconColor();
    PlayersLook::PaintEmblem(emblemRenderers, emblem, colour);
}

void PlayersFlagPreviewMaterials::UpdateState() { SetFaction(PlayersLook::PlayersFaction()); }

}  // namespace gw
