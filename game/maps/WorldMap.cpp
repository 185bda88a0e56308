/*
 * Builds a scrollable map from the minimap's registered markers and keeps the trace target that is
 * shared across the run. Enabling runs Rebuild, which destroys the old copies, works out the
 * bounds, makes new copies, frames the content and scrolls to the ship. Places on the map are
 * world positions times scale, less the centre of the bounds, so center must be known before
 * anything is placed. Clicking a traceable copy toggles the trace, and onTraceChanged carries the
 * news to its subscribers.
 */
#include "game/maps/WorldMap.h"

#include <algorithm>
#include <vector>

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandCapturable.h"
#include "game/maps/IMarkerFactionHandler.h"
#include "game/maps/IMarkerStarsHandler.h"
#include "game/ui/PopupWindow.h"

namespace gw {
namespace {
// The traced point and its event live in the run state, not in a WorldMap object, so listeners can
// subscribe and the trace can be cleared while the map is disabled.
struct TraceState {
    std::optional<Vector3> targetPos;
    Event<const std::optional<Vector3>&> changed;
};
}  // namespace

const std::optional<Vector3>& WorldMap::targetPos() { return RunState<TraceState>().targetPos; }

void WorldMap::OnTraceChanged(const std::optional<Vector3>& position) {
    TraceState& s = RunState<TraceState>();
    // Stored before the event is raised, so a listener that reads targetPos() already sees the new
    // value.
    s.targetPos = position;
    s.changed.Raise(position);
}

Event<const std::optional<Vector3>&>& WorldMap::onTraceChanged() { return RunState<TraceState>().changed; }

// An assigned minimap takes precedence over the shared display.
MinimapDisplay* WorldMap::source() const { return minimap ? minimap.get() : MinimapDisplay::display(); }

// Places are computed from the targets' world positions, so the markers need not have been
// positioned beforehand.
MapBounds WorldMap::GetBounds(MinimapMarkerSequence seq, float scale) {
    MapBounds b;
    for (MinimapMarker* m : seq) {
        GameObject* t = m->target.get();
        if (!t) continue;   // a marker whose object is gone has no place to widen the bounds by
        const Vector3 p = MinimapMarker::World2LocalPos(t->transform().position(), scale);
        b.min = glm::min(b.min, Vector2(p));
        b.max = glm::max(b.max, Vector2(p));
    }
    // Markers at (-100, 0) and (300, 200) give the centre (100, 100, 0).
    b.center = Vector3((b.min + b.max) * 0.5f, 0.0f);
    return b;
}

Vector2 WorldMap::NormalizedScrollFor(Vector2 p, Vector2 view, Vector2 content) {
    // The middle, 0.5, stays for an axis on which the content fits inside the view and there is
    // nothing to scroll.
    Vector2 out(0.5f);
    for (int i = 0; i < 2; ++i) {
        const float room = content[i] * 0.5f - view[i] * 0.5f;
        // With content 1000 and view 400 the room is 300: p = 0 gives 0.5, p = 300 gives 0 and p =
        // -300 gives 1.
        if (room > 0.0f) out[i] = (1.0f - p[i] / room) * 0.5f;
    }
    return out;
}

void WorldMap::MoveMapToPosition(Vector2 p) { MapLayout::ScrollTo(contentHolder.get(), scrollerMap.get(), p); }

namespace MapLayout {

void ClearCopies(std::vector<Ref<MinimapMarker>>& copies, RectTransform* content) {
    // A copy may already be gone, so each reference is checked before its object is destroyed.
    for (const Ref<MinimapMarker>& m : copies)
        if (MinimapMarker* mm = m.get()) Destroy(&mm->gameObject());
    copies.clear();
    if (content) content->transform().SetLocalPosition(Vec::Zero);
}

// Carries over the sprite, target and colour; faction, flag, stars and clicks are left to the
// caller. Listing the copy in copies is what lets ClearCopies destroy it later.
MinimapMarker* Copy(const TemplateRef<MinimapMarker>& t, const MinimapMarker& from, GameObject* holder,
                    std::vector<Ref<MinimapMarker>>& copies) {
    MinimapMarker* copy = t.Instantiate(Vec::Zero, Quat::Identity(), holder ? &holder->transform() : nullptr);
    if (!copy) return nullptr;
    copy->SetIcon(from.sprite());
    copy->SetTarget(from.target.get());
    copy->SetColor(from.color());
    copies.emplace_back(copy);
    return copy;
}

void Frame(const MapBounds& bounds, float scale, Vector2 margin, RectTransform* content, GameObject* playersMarker,
           GameObject* ship, const std::vector<Ref<GameObject>>& originAnchored) {
    if (playersMarker && ship)
        playersMarker->transform().SetLocalPosition(MinimapMarker::World2LocalPos(ship->transform().position(), scale) -
                                                    bounds.center);
    if (content) {
        // The margin counts on both sides: bounds 400 wide with a margin of 50 give a content
        // width of 500.
        content->sizeDelta = Vector2(bounds.max.x - bounds.min.x + 2.0f * margin.x,
                                     bounds.max.y - bounds.min.y + 2.0f * margin.y);
        // The scrolling that follows reads the content's rectangle, which has to reflect the new
        // size by then.
        content->EnsureLayout();
    }
    // The world origin lies at zero in map coordinates, so once everything is shifted by the
    // centre it belongs at minus the centre.
    for (const Ref<GameObject>& o : originAnchored)
        if (GameObject* go = o.get()) go->transform().SetLocalPosition(-bounds.center);
}

void ScrollTo(RectTransform* content, ScrollRect* scroller, Vector2 p) {
    if (!content || !scroller) return;
    // The content's parent serves as the view; if it has no RectTransform, nothing is scrolled.
    Transform* parent = content->transform().parent();
    RectTransform* view = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!view) return;
    // Movement left over from a drag would otherwise carry the map away from the position set
    // next.
    scroller->StopMovement();
    scroller->SetNormalizedPosition(WorldMap::NormalizedScrollFor(p, view->rect().size(), content->rect().size()));
}

void CentreOn(Vector3 worldPoint, const Vector3& center, float scale, RectTransform* content, ScrollRect* scroller) {
    // The content moves opposite to the point, which brings the point to the middle: with center
    // (100, 100) and a point at map position (300, 200), the content goes to (-200, -100).
    const Vector3 p = center - MinimapMarker::World2LocalPos(worldPoint, scale);
    if (content) content->transform().SetLocalPosition(p);
    ScrollTo(content, scroller, Vector2(p));
}

}  // namespace MapLayout

void WorldMap::OnEnable() { Rebuild(); }

void WorldMap::Open() {
    if (PopupWindow* w = window.get()) w->ShowIfHidden();
}

void WorldMap::Close() {
    if (PopupWindow* w = window.get(); w && w->IsOpen()) w->HideWindow();
}

bool WorldMap::IsOpen() const {
    PopupWindow* w = window.get();
    return w && w->IsOpen();
}

// Drops a pending CentreNextFrame, so a map closed at once is not scrolled afterwards.
void WorldMap::OnDisable() { StopAllRoutines(); }

// The copies hold values read from the source markers at this moment; later changes to the sources
// show only after another rebuild.
void WorldMap::Rebuild() {
    // 1. No trace: nothing is traced.
    if (!targetPos()) {
        // The trace can be cleared elsewhere, for example by PathMarkerRotation on arrival, so the
        // map's own target is brought into line here.
        target = nullptr;
        if (GameObject* pm = pathMarker.get()) pm->SetActive(false);
    }
    // 2. Forget the last opening's copies.
    RectTransform* content = contentHolder.get();
    MapLayout::ClearCopies(markers, content);

    // 3. Bounds of every world-map marker, explored or not.
    MinimapDisplay* src = source();
    // Because unexplored markers count although they get no copy, exploring does not change the
    // map's extent or its centre.
    const MapBounds bounds = GetBounds(MinimapDisplay::GetWorldMapMarkers(src), scale);
    center = bounds.center;

    // 4. A copy of each explored marker: the sea gates first, so the islands' names
    // are drawn over any ring that lies near them.
    Faction* players = IslandCapturable::PlayersFaction();
    GameObject* holder = markersHolder.get();
    std::vector<MinimapMarker*> explored;
    for (MinimapMarker* m : MinimapDisplay::GetWorldMapMarkers(src))
        if (m->isVisited()) explored.push_back(m);
    // The partition is stable, so within the gates and within the rest the source order is kept.
    std::stable_partition(explored.begin(), explored.end(), [](MinimapMarker* m) { return m->isTeleportable(); });
    for (MinimapMarker* m : explored) {
        const TemplateRef<MinimapMarker>& t = m->isIsland() ? markerIslandTemplate : markerTemplate;
        MinimapMarker* copy = MapLayout::Copy(t, *m, holder, markers);
        if (!copy) continue;
        if (m->isTraceable()) {
            copy->onClicked.Subscribe([this](MinimapMarker* c) { OnMarkerClicked(c); });
        } else {
            copy->RemoveClickButton();
        }
        for (IMarkerFactionHandler* h : copy->gameObject().GetComponentsInChildren<IMarkerFactionHandler>(true)) {
            // The copy already has its target at this point, which MinimapTitle needs to find the
            // island's name.
            h->SetFaction(m->faction());
            h->SetOffset(m->flagOffset());
            h->SetRotation(m->flagRotation());
        }
        if (m->isIsland() && m->faction() && m->faction() != players)   // the player's own islands show no stars
            for (IMarkerStarsHandler* h : copy->gameObject().GetComponentsInChildren<IMarkerStarsHandler>(true))
                h->SetStars(m->GetStars());
        copy->UpdatePosition(scale);
        // UpdatePosition writes the uncentred map position, so the shift comes after it; another
        // UpdatePosition on the copy would undo the shift.
        copy->transform().SetLocalPosition(copy->transform().localPosition() - center);
        // The copy that was clicked has been destroyed, so the traced marker is recognised by its
        // target object and the path marker moves to the new copy.
        if (target && m->target.get() == target.get())
            if (GameObject* pm = pathMarker.get()) pm->transform().SetLocalPosition(copy->transform().localPosition());
    }

    // 5. The player's marker, the content's size, the fog at the origin.
    MapLayout::Frame(bounds, scale, boundsOffset, content, playersMarker.get(), playersShip.get(), originAnchored);

    // 6. Open centred on the ship.
    const Vector3 ship = SceneInfo::player() ? SceneInfo::player()->transform().position() : Vec::Zero;
    // Without a player the map opens centred on the world origin.
    MapLayout::CentreOn(ship, center, scale, content, scrollerMap.get());

    // 7. A raid under way.
    if (GameObject* rm = recaptureMarker.get()) {
        if (recapturePos) rm->transform().SetLocalPosition(MinimapMarker::World2LocalPos(*recapturePos, scale) - center);
        rm->SetActive(recapturePos.has_value());
    }
}

void WorldMap::OnMarkerClicked(MinimapMarker* copy) {
    GameObject* t = copy ? copy->target.get() : nullptr;
    if (!t) return;   // its object is gone: nothing to sail to
    GameObject* pm = pathMarker.get();
    // A second click on the traced object takes the trace off again.
    if (t == target.get()) {
        target = nullptr;
        if (pm) pm->SetActive(false);
        OnTraceChanged(std::nullopt);
        return;
    }
    target = t;
    if (pm) {
        pm->transform().SetLocalPosition(copy->transform().localPosition());
        pm->SetActive(true);
    }
    // Subscribers get the place as it is at the click; a target that moves later is not followed.
    OnTraceChanged(t->transform().position());
}

// The position is copied, so the pointer need only be valid during the call; null means there is
// no raid to show.
void WorldMap::SetRecapturePos(const Vector3* position) {
    if (position) recapturePos = *position;
    else recapturePos.reset();
    // An enabled map hides the marker at once, and the next Rebuild shows it again if a position
    // is set.
    if (isActiveAndEnabled())
        if (GameObject* rm = recaptureMarker.get()) rm->SetActive(false);
}

void WorldMap::ShowMapAtRecapturePos(ReCaptureIsland* recapture) {
    IslandCapturable* island = recapture ? recapture->GetTargetIsland() : nullptr;
    Open();
    // Tested after Open, since opening may be what enables the map; while it is not enabled, no
    // centring is started.
    if (island && isActiveAndEnabled()) StartRoutine(CentreNextFrame(island->GetZoneCenter()));
}

Routine WorldMap::CentreNextFrame(Vector3 worldPoint) {
    // Rebuild centres on the ship when the map opens. Waiting a frame lets it run first, so the
    // island has the last word and center is up to date.
    co_await Wait::Frame();
    MapLayout::CentreOn(worldPoint, center, scale, contentHolder.get(), scrollerMap.get());
}

}  // namespace gw
