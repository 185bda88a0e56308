#include "game/islands/WorldMapTeleport.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/AdsBanner.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/IslandTeleport.h"
#include "game/maps/IMarkerFactionHandler.h"
#include "game/maps/MinimapMarker.h"
#include "game/maps/WorldMap.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/TransitionEffect.h"

namespace gw {

MinimapDisplay* WorldMapTeleport::source() const { return minimap ? minimap.get() : MinimapDisplay::display(); }

void WorldMapTeleport::ShowTeleportInterface(IslandTeleport* tp) {
    teleport = tp;
    if (PopupWindow* w = window.get()) w->ShowIfHidden();
    else gameObject().SetActive(true);
}

void WorldMapTeleport::Close() {
    if (PopupWindow* w = window.get()) {
        if (w->IsOpen()) w->HideWindow();
    } else {
        gameObject().SetActive(false);
    }
}

void WorldMapTeleport::OnEnable() { Rebuild(); }

void WorldMapTeleport::OnDisable() {
    // A journey's routine dies with the window; its advertisement still ends the curtain's
    // wait through the callbacks, which hold this component by reference.
    StopAllRoutines();
    journey_ = false;
}

void WorldMapTeleport::MoveMapToPosition(Vector2 p) { MapLayout::ScrollTo(contentHolder.get(), scrollerMap.get(), p); }

void WorldMapTeleport::Rebuild() {
    // 1. Forget the last opening's copies.
    RectTransform* content = contentHolder.get();
    MapLayout::ClearCopies(markers, content);

    // 2. Bounds of every world-map marker, explored or not (the origin always inside).
    MinimapDisplay* src = source();
    const MapBounds bounds = WorldMap::GetBounds(MinimapDisplay::GetWorldMapMarkers(src), scale);
    center = bounds.center;

    // 3. The focus: where the player is, or the teleport the map was opened at.
    GameObject* player = SceneInfo::player();
    Vector3 focus = player ? player->transform().position() : Vec::Zero;

    // 4. A copy of every teleport-map marker whose island is explored.
    GameObject* holder = markersHolder.get();
    IslandTeleport* here = teleport.get();
    for (MinimapMarker* m : MinimapDisplay::GetTeleportMarkers(src)) {
        if (!m->isVisited()) continue;
        const bool teleportable = m->isTeleportable();
        const TemplateRef<MinimapMarker>& t = teleportable ? teleportMarkerTemplate : islandMarkerTemplate;
        MinimapMarker* copy = MapLayout::Copy(t, *m, holder, markers);
        if (!copy) continue;
        GameObject* target = m->target.get();
        // Named after what they show, so scripts and tools can find a destination.
        if (IslandTeleport* tp = target ? target->GetComponentInParent<IslandTeleport>() : nullptr)
            copy->gameObject().name = "Teleport_" + tp->id;
        else if (IslandCapturable* island = target ? target->GetComponentInParent<IslandCapturable>() : nullptr)
            copy->gameObject().name = "Island_" + island->id;
        if (teleportable) {
            Ref<WorldMapTeleport> self(this);
            copy->onClicked.Subscribe([self](MinimapMarker* c) {
                if (self) self->OnMarkerClicked(c);
            });
        } else {
            copy->SetColor(m->color().WithAlpha(0.5f));
            copy->RemoveClickButton();
        }
        for (IMarkerFactionHandler* h : copy->gameObject().GetComponentsInChildren<IMarkerFactionHandler>(true)) {
            h->SetFaction(m->faction());
            h->SetOffset(m->flagOffset());
        }
        copy->UpdatePosition(scale);
        copy->transform().SetLocalPosition(copy->transform().localPosition() - center);
        if (here && target == &here->gameObject()) focus = here->transform().position();
    }

    // 5. The player's marker, the content's size, the fog at the origin.
    MapLayout::Frame(bounds, scale, boundsOffset, content, playersMarker.get(), playersShip.get(), originAnchored);

    // 6. Open centred on the focus.
    MapLayout::CentreOn(focus, center, scale, content, scrollerMap.get());
}

void WorldMapTeleport::OnMarkerClicked(MinimapMarker* marker) {
    GameObject* t = marker ? marker->target.get() : nullptr;
    if (IslandTeleport* tp = t ? t->GetComponentInParent<IslandTeleport>() : nullptr) TeleportPlayerTo(tp);
}

void WorldMapTeleport::TeleportPlayerTo(IslandTeleport* tp) {
    if (!tp || !tp->GetIsTeleportVisited()) return;   // not reached yet: the tap is ignored
    if (tp == teleport.get()) {
        Close();   // the teleport the ship is at: nothing to travel to
        return;
    }
    if (journey_) return;   // one journey at a time
    journey_ = true;
    targetTeleport = tp;
    Ref<WorldMapTeleport> self(this);
    TransitionEffect::ShowEffect(
        [self] {
            if (self) self->BeginJourney();
        },
        [self] { return self && self->IsAdvBannerActive(); }, -1);
}

void WorldMapTeleport::BeginJourney() {
    advIsBannerActive = true;
    if (!isActiveAndEnabled()) {
        // The map closed while the screen was being covered: nothing to watch for.
        advIsBannerActive = false;
        journey_ = false;
        return;
    }
    StartRoutine(Journey());
}

Routine WorldMapTeleport::Journey() {
    Ref<WorldMapTeleport> self(this);
    if (!AdsBanner::instance()) {
        // No advertising host: the request would never answer. End as a failed one would.
        Log::Warning("No rewarded advertisement host; the journey is dropped");
        advIsBannerActive = false;
    } else {
        AdsBanner::ShowBannerReward(
            [self] {
                IslandTeleport* to = self ? self->targetTeleport.get() : nullptr;
                if (to) SceneInfo::TeleportPlayer(to->GetSpawnPos(), to->GetSpawnRotation());
            },
            [self] {
                if (self) self->advIsBannerActive = false;
            },
            [self] {
                if (self) self->advIsBannerActive = false;
            });
    }
    Wait ended = Wait::While([self] { return self && self->advIsBannerActive; });
    co_await ended;
    journey_ = false;
    Close();
}

}  // namespace gw
