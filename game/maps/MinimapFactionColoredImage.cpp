/*
 * Tints the Graphic that Awake caches from its own object whenever SetFaction passes a faction.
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
        Log::Info("Faction is null");   // development line (--verbose): the marker keeps its colour
        return;
    }
    // Set once per call, not tracked afterwards; without a Graphic the call has no effect.
    if (Graphic* g = graphic.get()) g->color = faction->GetMinimapColor();
}

}  // namespace gw
