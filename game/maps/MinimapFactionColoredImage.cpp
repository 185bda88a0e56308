/*
 * Paints the Graphic on its own object in the minimap colour of the faction it is given; until
 * Awake has found that graphic, SetFaction changes no colour.
 */
#include "game/maps/MinimapFactionColoredImage.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/ai/Faction.h"

namespace gw {

void MinimapFactionColoredImage::Awake() { graphic = GetComponent<Graphic>(); }

void MinimapFactionColoredImage::SetFaction(Faction* faction) {
    if (!faction) {
        Log::Error("Faction is null");
        return;
    }
    if (Graphic* g = graphic.get()) g->color = faction->GetMinimapColor();
}

}  // namespace gw
