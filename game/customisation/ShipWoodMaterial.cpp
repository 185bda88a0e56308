/*
 * Colours a wooden part of the player's ship from the hull palette, by the stored setting that
 * paramType selects. The first faction call that finds the ship to be the player's subscribes to
 * that setting, and each later change repaints.
 */
#include "game/customisation/ShipWoodMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/customisation/ItemsFactory.h"
#include "game/customisation/PlayersLook.h"

namespace gw {

void ShipWoodMaterial::Init() {
    if (inited_) return;
    inited_ = true;
    if (!renderer) renderer = GetComponent<MeshRenderer>();
    paramValue = PlayerSettings::GetStorageIntByType(paramType);
    // Read once, before any palette colour is applied, since a later reading would return the tint
    // instead of the wood's own colour.
    if (MeshRenderer* r = renderer.get(); r && r->material) defaultColour = r->material->color;
}

void ShipWoodMaterial::UnSubscribe() {
    if (isSubscribed && paramValue) paramValue->onChanged.Unsubscribe(token_);
    isSubscribed = false;
}

void ShipWoodMaterial::OnShipFactionChanged(Faction* f) {
    Init();
    if (!PlayersLook::IsPlayers(f)) return;   // other ships keep the wood's own colour
    if (!isSubscribed && paramValue) {
        token_ = paramValue->onChanged.Subscribe([this] { OnColourChanged(); });
        isSubscribed = true;
    }
    UpdatePlayersColours();
}

void ShipWoodMaterial::UpdatePlayersColours() {
    Init();
    const ColorsFactory* palette = PlayersLook::HullPalette();
    MeshRenderer* r = renderer.get();
    if (!palette || palette->items.empty() || !r || !paramValue) return;
    const Color c = palette->GetItemByIndex(paramValue->value()).item;
    // An entry with alpha 0.05 restores the wood's own colour and its red, green and blue are
    // ignored, unlike on sails.
    r->OwnMaterial().color = c.a < 0.1f ? defaultColour : c;
}

}  // namespace gw
