/*
 * Registers an island's marker and keeps its faction and visited flag current through two event
 * subscriptions. Enabling copies the model's rotation and starts a routine; two frames later that
 * routine subscribes, adds the marker and fills it from the island's present state. Disabling
 * stops the routine first, then drops the subscriptions and removes the marker.
 */
#include "game/maps/MinimapDisplayableIsland.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/islands/IslandCapturable.h"
#include "game/maps/MinimapDisplay.h"

namespace gw {

void MinimapDisplayableIsland::OnEnable() {
    StopAllRoutines();
    marker = nullptr;
    if (IslandCapturable* i = island.get()) {
        // The rotation is copied once; if the mesh turns later, this object follows only at the
        // next enabling.
        if (Transform* mesh = i->GetMesh()) transform().SetRotation(mesh->rotation());
        else Log::Info("No mesh at island {0}", i->gameObject().name);
    }
    StartRoutine(Register());
}

Routine MinimapDisplayableIsland::Register() {
    co_await Wait::Frames(2);
    IslandCapturable* i = island.get();
    if (!i) co_return;
    Ref<MinimapDisplayableIsland> self(this);
    // The handlers hold a Ref and look the marker up when called, so they do nothing if the
    // component is gone or the marker does not exist yet.
    capturedToken_ = i->onIslandCapturedEvent.Subscribe([self](IslandCapturable* changed) {
        MinimapDisplayableIsland* me = self.get();
        MinimapMarker* m = me ? me->marker.get() : nullptr;
        if (m && changed) m->SetFaction(changed->GetActualFaction());
    });
    if (i->isIslandVisited)
        visitedToken_ = i->isIslandVisited->onChanged.Subscribe([self] {
            MinimapDisplayableIsland* me = self.get();
            MinimapMarker* m = me ? me->marker.get() : nullptr;
            IslandCapturable* isl = me ? me->island.get() : nullptr;
            if (m && isl) m->SetMarkerVisited(isl->IsIslandVisited());
        });
    // Remembers which island issued the tokens, since the public island field may point elsewhere
    // by the time Unsubscribe runs.
    subscribed_ = i;
    MinimapMarker* m =
        MinimapDisplay::AddMarkerIsland(&gameObject(), iconGrayed.texture ? iconGrayed : icon, includeToWorldMap, isTraceable);
    marker = m;
    if (!m) co_return;
    // The events report only later changes, so the present state has to be copied over once.
    m->SetFaction(i->GetActualFaction());
    m->SetFlagOffset(flagOffset);
    m->SetVisibleInTeleport(includeToTeleport);
    // The field counts tens of degrees: the default 1.0 becomes 10 degrees.
    m->SetFlagRotation(flagRotation * 10.0f);
    m->SetMarkerVisited(i->IsIslandVisited());
    m->SetStars(IslandCapturable::GetStarsCount(i->shipsSkill));
}

void MinimapDisplayableIsland::Unsubscribe() {
    if (IslandCapturable* i = subscribed_.get()) {
        i->onIslandCapturedEvent.Unsubscribe(capturedToken_);
        if (i->isIslandVisited) i->isIslandVisited->onChanged.Unsubscribe(visitedToken_);
    }
    capturedToken_ = visitedToken_ = 0;
    subscribed_ = nullptr;
}

void MinimapDisplayableIsland::OnDisable() {
    StopAllRoutines();
    Unsubscribe();
    if (MinimapMarker* m = marker.get()) MinimapDisplay::RemoveMarker(m);
    marker = nullptr;
}

}  // namespace gw
