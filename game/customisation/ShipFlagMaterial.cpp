#include "game/customisation/ShipFlagMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ai/Faction.h"
#include "game/core/PlayerSettings.h"
#include "game/customisation/ShipMaterials.h"

namespace gw {

void ShipFlagMaterial::UnSubscribe() {
    listener_.Clear();
    isSubscribed = false;
}

void ShipFlagMaterial::OnShipFactionChanged(Faction* f) {
    if (!renderer) renderer = GetComponent<MeshRenderer>();
    if (PlayersLook::IsPlayers(f) && !isSubscribed) {
        // The cloth follows the flag colour; the emblem layers follow the emblem and its colour.
        PlayerSettings::Table& s = PlayerSettings::Get();
        listener_.Listen(&s.flagColor, [this] { OnPlayersFlagChanged(); });
        listener_.Listen(&s.flagIcon, [this] { OnPlayersFlagChanged(); });
        listener_.Listen(&s.flagIconColor, [this] { OnPlayersFlagChanged(); });
        isSubscribed = true;
    }
    Paint(renderer.get(), emblemRenderers, f);
}

void ShipFlagMaterial::OnPlayersFlagChanged() { Paint(renderer.get(), emblemRenderers, PlayersLook::PlayersFaction()); }

void ShipFlagMaterial::Paint(MeshRenderer* cloth, const std::vector<Ref<MeshRenderer>>& emblem, const Faction* f) {
    if (!f) return;
    if (cloth) {
        // An own copy of the faction's material (kept while the faction's material stays the same).
        if (!cloth->material || cloth->material->name != f->flagMaterial)
            if (auto m = ShipMaterials::Copy(f->flagMaterial)) cloth->material = std::move(m);
        if (cloth->material) cloth->material->color = f->GetBaseColor();
    }
    PlayersLook::PaintEmblem(emblem, f->GetFlagIcon(), f->GetIconColor());
}

}  // namespace gw
