/*
 * Gives its object a minimap marker while enabled: OnEnable starts a delayed registration, and
 * OnDisable cancels it or removes the marker it made.
 */
#include "game/maps/MinimapDisplayable.h"

#include "engine/scene/GameObject.h"
#include "game/maps/MinimapDisplay.h"

namespace gw {

void MinimapDisplayable::OnEnable() {
    StopAllRoutines();
    marker = nullptr;
    StartRoutine(Register());
}

Routine MinimapDisplayable::Register() {
    co_await Wait::Frames(2);
    // Either call may return null, without a display for instance; OnDisable then finds nothing to
    // remove.
    MinimapMarker* m = isIsland ? MinimapDisplay::AddMarkerIsland(&gameObject(), icon, includeToWorldMap, isTraceable)
                                : MinimapDisplay::AddMarker(&gameObject(), icon, clr, includeToWorldMap, isTraceable);
    if (m) m->SetVisibleInTeleport(includeToTeleport);
    marker = m;
}

void MinimapDisplayable::OnDisable() {
    StopAllRoutines();   // a registration still waiting leaves nothing behind
    if (MinimapMarker* m = marker.get()) MinimapDisplay::RemoveMarker(m);
    marker = nullptr;
}

}  // namespace gw
