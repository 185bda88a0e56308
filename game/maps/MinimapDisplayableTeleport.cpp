/*
 * Registers a teleport's marker, swaps its icon on a visit and takes its visited flag from the
 * nearest island. Enabling starts a routine that waits two frames, subscribes to the teleport and,
 * if there is one, to the island's explored flag, then adds the marker with the icon for the
 * present state. Disabling stops the routine before it unsubscribes and removes the marker.
 */
#include "game/maps/MinimapDisplayableTeleport.h"

#include "engine/scene/GameObject.h"
#include "game/islands/IslandCapturable.h"
#include "game/maps/MinimapDisplay.h"

namespace gw {

// The field holds a plain Component, so the interface is found by a cast at run time. An empty
// reference or a component without IMinimapTeleport gives null, and Register then adds no marker.
IMinimapTeleport* MinimapDisplayableTeleport::source() const { return dynamic_cast<IMinimapTeleport*>(teleport.get()); }

void MinimapDisplayableTeleport::OnEnable() {
    StopAllRoutines();
    marker = nullptr;
    StartRoutine(Register());
}

Routine MinimapDisplayableTeleport::Register() {
    co_await Wait::Frames(2);
    IMinimapTeleport* t = source();
    if (!t) co_return;
    Ref<MinimapDisplayableTeleport> self(this);
    // A visit changes the icon only. The visited flag, which decides whether the world map copies
    // the marker, follows the island's explored flag below.
    visitedToken_ = t->TeleportVisitedEvent().Subscribe([self] {
        MinimapDisplayableTeleport* me = self.get();
        if (MinimapMarker* m = me ? me->marker.get() : nullptr) m->SetIcon(me->iconVisited);
    });
    // Kept apart from the editor field, so that Unsubscribe reaches the object that issued the
    // token even if teleport is reassigned meanwhile.
    subscribedTeleport_ = teleport;
    IslandCapturable* near = t->GetNearestIsland();
    if (near && near->isIslandVisited) {
        Ref<IslandCapturable> nearRef(near);
        islandToken_ = near->isIslandVisited->onChanged.Subscribe([self, nearRef] {
            MinimapDisplayableTeleport* me = self.get();
            MinimapMarker* m = me ? me->marker.get() : nullptr;
            if (m && nearRef) m->SetMarkerVisited(nearRef->IsIslandVisited());
        });
        subscribedIsland_ = near;
    }
    MinimapMarker* m = MinimapDisplay::AddMarkerIsland(&gameObject(), t->GetIsTeleportVisited() ? iconVisited : iconNormal,
                                                       includeToWorldMap, isTraceable);
    marker = m;
    if (!m) co_return;
    if (near) m->SetMarkerVisited(near->IsIslandVisited());   // with no island it stays shown
    m->SetMarkerTeleportable(true);
    m->SetVisibleInTeleport(true);
}

void MinimapDisplayableTeleport::Unsubscribe() {
    // Both references are empty when Register never got as far as subscribing, and nothing is
    // unsubscribed then.
    if (auto* t = dynamic_cast<IMinimapTeleport*>(subscribedTeleport_.get())) t->TeleportVisitedEvent().Unsubscribe(visitedToken_);
    if (IslandCapturable* i = subscribedIsland_.get(); i && i->isIslandVisited) i->isIslandVisited->onChanged.Unsubscribe(islandToken_);
    visitedToken_ = islandToken_ = 0;
    subscribedTeleport_ = nullptr;
    subscribedIsland_ = nullptr;
}

void MinimapDisplayableTeleport::OnDisable() {
    StopAllRoutines();
    Unsubscribe();
    if (MinimapMarker* m = marker.get()) MinimapDisplay::RemoveMarker(m);
    marker = nullptr;
}

}  // namespace gw
