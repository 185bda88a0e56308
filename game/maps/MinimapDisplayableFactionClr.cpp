/*
 * Registers a marker two frames after enabling and recolours it when the ship's faction changes.
 * The colour goes into defaultColor and, if there is one, the live marker, so faction news may
 * come before or after registration.
 */
#include "game/maps/MinimapDisplayableFactionClr.h"

#include "engine/scene/GameObject.h"
#include "game/ai/Faction.h"
#include "game/maps/MinimapDisplay.h"

namespace gw {

void MinimapDisplayableFactionClr::OnShipFactionChanged(Faction* faction) {
    if (!faction) return;
    defaultColor = faction->GetMinimapColor();
    if (MinimapMarker* m = marker.get()) m->SetColor(defaultColor);
}

void MinimapDisplayableFactionClr::OnEnable() {
    StopAllRoutines();
    marker = nullptr;
    StartRoutine(Register());
}

Routine MinimapDisplayableFactionClr::Register() {
    co_await Wait::Frames(2);
    marker = MinimapDisplay::AddMarker(&gameObject(), icon, defaultColor, includeToWorldMap, isTraceable);
}

void MinimapDisplayableFactionClr::OnDisable() {
    StopAllRoutines();
    // The reference is empty when disabling comes before registration has finished, and then there
    // is nothing to remove.
    if (MinimapMarker* m = marker.get()) MinimapDisplay::RemoveMarker(m);
    marker = nullptr;
}

}  // namespace gw
