/*
 * Registers map markers and moves the minimap each frame. The static calls that add and remove
 * markers go to the display that Awake stored in a per-run slot; AddMarker and AddMarkerIsland
 * share MakeMarker and differ in template and size, and other maps walk the same list through the
 * two marker sequences. A trace change from WorldMap arrives through a subscription held from
 * Awake to OnDestroy.
 */
#include "game/maps/MinimapDisplay.h"

#include <algorithm>

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"
#include "game/maps/WorldMap.h"

namespace gw {
namespace {
struct MinimapSlot {
    Ref<MinimapDisplay> display;
};
constexpr float kIslandMarkerFactor = 2.56f;   // island-style markers: 2.56 * scale
}  // namespace

MinimapDisplay* MinimapDisplay::display() { return RunState<MinimapSlot>().display.get(); }

void MinimapDisplay::Awake() {
    RunState<MinimapSlot>().display = this;
    // Marker positions are computed with `scale` already, so a scale on the holder would apply on
    // top.
    if (GameObject* h = mapHolder.get()) h->transform().SetLocalScale(Vec::One);
    traceToken_ = WorldMap::onTraceChanged().Subscribe([this](const std::optional<Vector3>& p) {
        OnTraceChanged(p ? &*p : nullptr);
    });
}

void MinimapDisplay::OnDestroy() {
    // The subscribed lambda captures `this`, so it has to go before the object does.
    WorldMap::onTraceChanged().Unsubscribe(traceToken_);
    traceToken_ = 0;
    // Clears the slot only if it still names this display; a display that awoke later keeps its
    // place.
    if (MinimapSlot* s = RunContext::Current().Find<MinimapSlot>(); s && s->display.get() == this) s->display = nullptr;
}

MinimapMarker* MinimapDisplay::MakeMarker(const TemplateRef<MinimapMarker>& t, GameObject* target, const UiSprite& icon,
                                          const Color& color, bool visibleInWorldMap, bool isTraceable, float sizeFactor) {
    if (!t) return nullptr;
    GameObject* holder = markersHolder.get();
    MinimapMarker* m = t.Instantiate(Vec::Zero, Quat::Identity(), holder ? &holder->transform() : nullptr);
    if (!m) return nullptr;
    m->transform().SetLocalPosition(Vec::Zero);
    m->transform().SetLocalScale(Vec::One * (scale * sizeFactor));
    m->SetIcon(icon);
    m->SetTarget(target);
    m->SetColor(color);
    m->SetVisibleInWorldMap(visibleInWorldMap);
    m->SetMarkerTraceable(isTraceable);
    markers.emplace_back(m);
    return m;
}

MinimapMarker* MinimapDisplay::AddMarker(GameObject* target, const UiSprite& icon, const Color& color,
                                         bool visibleInWorldMap, bool isTraceable) {
    MinimapDisplay* d = display();
    // A scale of 0 is refused because of the division below. The factor 1 / scale cancels the
    // scale in MakeMarker: 0.14 * (1 / 0.14) = 1, so the marker's local scale is 1 on any map.
    if (!d || d->scale == 0.0f) return nullptr;
    return d->MakeMarker(d->markerTemplate, target, icon, color, visibleInWorldMap, isTraceable, 1.0f / d->scale);
}

MinimapMarker* MinimapDisplay::AddMarkerIsland(GameObject* target, const UiSprite& icon, bool visibleInWorldMap,
                                               bool isTraceable) {
    MinimapDisplay* d = display();
    if (!d) return nullptr;
    // At scale 0.14 the marker's local scale becomes 0.14 * 2.56 = 0.3584.
    MinimapMarker* m =
        d->MakeMarker(d->markerIslandTemplate, target, icon, Color::White(), visibleInWorldMap, isTraceable, kIslandMarkerFactor);
    if (m) m->SetMarkerIsland(true);
    return m;
}

void MinimapDisplay::RemoveMarker(MinimapMarker* marker) {
    if (!marker) return;
    if (MinimapDisplay* d = display()) {
        auto& list = d->markers;
        // Refs whose marker is already gone are dropped in the same pass.
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<MinimapMarker>& r) { return r.get() == marker || !r; }),
                   list.end());
    }
    Destroy(&marker->gameObject());
}

MinimapMarkerSequence MinimapDisplay::GetWorldMapMarkers(MinimapDisplay* instance) {
    return {instance ? &instance->markers : nullptr, &MinimapMarker::visibleInWorldMap};
}

MinimapMarkerSequence MinimapDisplay::GetTeleportMarkers(MinimapDisplay* instance) {
    return {instance ? &instance->markers : nullptr, &MinimapMarker::visibleInTeleport};
}

void MinimapDisplay::LateUpdate() {
    if (GameObject* ship = SceneInfo::player()) {
        const Transform& st = ship->transform();
        const Vector3 p = MinimapMarker::World2LocalPos(st.position(), scale);
        // Moving the map by minus the ship's position brings the ship's place to the centre.
        // Below, a yaw of 90 turns the player's marker by -90 about z.
        if (GameObject* h = mapHolder.get()) h->transform().SetLocalPosition(-p);
        if (GameObject* pm = playersMarker.get())
            pm->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, -Vec::Yaw(st.forward())));
    }
    // Runs without a ship as well. Markers destroyed elsewhere are skipped here and stay listed
    // until a RemoveMarker call sweeps them out.
    for (const Ref<MinimapMarker>& m : markers)
        if (MinimapMarker* mm = m.get()) mm->UpdatePosition(scale);
}

void MinimapDisplay::OnTraceChanged(const Vector3* position) {
    GameObject* pm = pathMarker.get();
    if (!pm) return;
    if (position) {
        pm->transform().SetLocalPosition(MinimapMarker::World2LocalPos(*position, scale));
        pm->transform().SetAsLastSibling();   // over the markers registered after it
        pm->SetActive(true);
    } else {
        pm->SetActive(false);
    }
}

}  // namespace gw
