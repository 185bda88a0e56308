/*
 * Switches one sail between two materials of its own, a copy of its original cloth and a copy of
 * the faction's sail material, and colours the one on show. A faction change picks the material
 * first; for the player's faction the palette choice may then replace it and sets the colour. Only
 * the player's sails stay subscribed to the colour setting. Init runs first on each of these
 * paths.
 */
#include "game/customisation/ShipSailsMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ai/Faction.h"
#include "game/customisation/ItemsFactory.h"
#include "game/customisation/PlayersLook.h"
#include "game/customisation/ShipMaterials.h"
#include "game/ship/ShipPlayersParams.h"

namespace gw {

void ShipSailsMaterial::Init() {
    if (inited_) return;
    inited_ = true;
    if (!renderer) renderer = GetComponent<MeshRenderer>();
    if (MeshRenderer* r = renderer.get(); r && r->material) {
        // The clone keeps later tints off the material the sail came with, which other renderers
        // may share.
        defaultMaterial = r->material->Clone();
        r->material = defaultMaterial;
    }
}

void ShipSailsMaterial::Subscribe() {
    if (isSubscribed) return;
    token_ = ShipPlayersParams::Get().ColourSails.onChanged.Subscribe([this] { OnSailsColourChanged(); });
    isSubscribed = true;
}

void ShipSailsMaterial::UnSubscribe() {
    if (!isSubscribed) return;
    ShipPlayersParams::Get().ColourSails.onChanged.Unsubscribe(token_);
    token_ = 0;
    isSubscribed = false;
}

void ShipSailsMaterial::OnShipFactionChanged(Faction* f) {
    Init();
    MeshRenderer* r = renderer.get();
    if (!f || !r) return;
    // The copy is kept while the material name stays the same, so a repeated call with the same
    // faction makes no new clone.
    if (!factionMaterial || factionMaterialName_ != f->sailMaterial) {
        factionMaterial = ShipMaterials::Copy(f->sailMaterial);
        factionMaterialName_ = f->sailMaterial;
    }
    // A faction without a sail material of its own sails in the sail's own cloth.
    Material* shown = factionMaterial ? factionMaterial.get() : defaultMaterial.get();
    r->material = factionMaterial ? factionMaterial : defaultMaterial;
    if (PlayersLook::IsPlayers(f)) {
        Subscribe();
        // Without a palette this returns early, and the material assigned above stays on with the
        // colour it already had.
        UpdatePlayersColours();
    } else {
        UnSubscribe();
        if (shown) shown->color = f->GetSailsColor();
    }
}

void ShipSailsMaterial::UpdatePlayersColours() {
    Init();
    const ColorsFactory* palette = PlayersLook::SailsPalette();
    MeshRenderer* r = renderer.get();
    if (!palette || palette->items.empty() || !r) return;
    const Color c = palette->GetItemByIndex(ShipPlayersParams::Get().ColourSails.value()).item;
    // An entry of (0.8, 0.7, 0.6, 0.05) puts the sail's own cloth on with (0.8, 0.7, 0.6, 1), as
    // its alpha is below 0.1. With alpha 1 the faction's material takes the colour, or the own
    // cloth does if there is none.
    if (c.a < 0.1f || !factionMaterial) {
        if (!defaultMaterial) return;
        r->material = defaultMaterial;
        defaultMaterial->color = c.a < 0.1f ? Color(c.r, c.g, c.b, 1.0f) : c;
    } else {
        r->material = factionMaterial;
        factionMaterial->color = c;
    }
}

}  // namespace gw
