/*
 * Drives the world map over a small hand-built scene and compares what it computes and shows with
 * positions worked out by hand. World x and z become map x and y at scale 0.1, and the content is
 * laid out around the centre of the bounds, so most expected positions are a scaled point less
 * that centre. The tests that open the map add their islands to the rig, advance two frames and
 * then open it, which fills the map with copies of the minimap's markers. Recording components on
 * those copies keep what the map told them. The trace target and its change event are static, so
 * they are reached through the class and not through the rig's map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/maps/IMarkerFactionHandler.h"
#include "game/maps/IMarkerStarsHandler.h"
#include "game/maps/MinimapDisplayable.h"
#include "game/maps/MinimapDisplayableIsland.h"
#include "game/maps/PathMarkerRotation.h"
#include "game/maps/WorldMap.h"
#include "game/ui/PopupWindow.h"
#include "support/MapFixture.h"

namespace gw {
namespace {
using testing::MakeIsland;
using testing::MinimapRig;

// Parts of a copy that write down what the world map asked of them.
class RecordingFlag : public Component, public IMarkerFactionHandler {
public:
    // Kept in order of arrival and compared as a whole list, so a repeated, lacking or reordered
    // call fails the test.
    std::vector<std::string> calls;
    bool unclickable = false;   // RemoveClickButton was called on its marker
    Faction* faction = nullptr;
    void SetFaction(Faction* f) override {
        faction = f;
        calls.push_back("faction");
    }
    void SetOffset(const Vector3&) override { calls.push_back("offset"); }
    void SetRotation(float) override { calls.push_back("rotation"); }
};
class RecordingStars : public Component, public IMarkerStarsHandler {
public:
    // Stays at -1 until SetStars is called, which tells "not asked" apart from a call with zero
    // stars.
    int stars = -1;
    void SetStars(int32_t n) override { stars = n; }
};

// The lambda holds a bare pointer to the flag; flag and marker sit on the same root, so they share
// one lifetime.
void MapCopyTemplate(GameObject& root) {
    auto* m = root.AddComponent<MinimapMarker>();
    auto* flag = root.AddComponent<RecordingFlag>();
    root.AddComponent<RecordingStars>();
    m->onRemoveClickButton.Subscribe([flag] { flag->unclickable = true; });
}

// The world map over the minimap rig: a window with an 800 x 600 viewport at scale 0.1, and
// a margin wide enough that the content is always larger than the viewport.
struct WorldMapRig : MinimapRig {
    // The map is handed this member's address, so the rig must stay in place for as long as the
    // map makes copies.
    Template copy{"Copy", MapCopyTemplate};
    WorldMap* map = nullptr;
    PopupWindow* window = nullptr;
    RectTransform* content = nullptr;
    GameObject *pathMarker = nullptr, *raidMarker = nullptr, *player = nullptr;

    // Build comes first because the map is wired to display and ship, which belong to the base
    // rig. Call this once, before adding islands.
    void BuildMap() {
        Build();
        RectTransform* root = UiFactory::Element(nullptr, "WorldMapWindow", UiAnchors::Stretch(), {0, 0});
        RectTransform* view = UiFactory::Element(&root->transform(), "View", UiAnchors::Center(), {800, 600});
        content = UiFactory::Element(&view->transform(), "Content", UiAnchors::Center(), {0, 0});
        ScrollRect* scroll = view->gameObject().AddComponent<ScrollRect>([&](ScrollRect& s) { s.content = content; });
        GameObject* markers = GameObject::Create("Markers", &content->transform());
        pathMarker = GameObject::Create("Path", &content->transform());
        raidMarker = GameObject::Create("Raid", &content->transform());
        player = GameObject::Create("Player", &content->transform());
        window = root->gameObject().AddComponent<PopupWindow>();
        map = GameObject::Create("Logic", &root->transform())->AddComponent<WorldMap>([&](WorldMap& m) {
            m.minimap = display;
            // One template serves both kinds of marker, so the buoy's copy has a stars part too
            // and a test can show that it is left alone.
            m.markerTemplate = &copy;
            m.markerIslandTemplate = &copy;
            m.markersHolder = markers;
            m.contentHolder = content;
            m.scrollerMap = scroll;
            m.pathMarker = pathMarker;
            m.recaptureMarker = raidMarker;
            m.playersShip = ship;
            m.playersMarker = player;
            m.scale = 0.1f;
            // Added on both sides of both axes: bounds of 150 x 300 give a content of 2150 x 2300,
            // which leaves room to scroll in the 800 x 600 view.
            m.boundsOffset = {1000, 1000};
            m.window = window;
        });
        // Left inactive so that a test starts with the map closed.
        root->gameObject().SetActive(false);
    }
    // An island of faction f at pos with its map marker.
    MinimapDisplayableIsland* Island(const std::string& id, Faction* f, Vector3 pos, bool visited, int skill = 0) {
        IslandCapturable* isl = MakeIsland(id, f, pos);
        isl->shipsSkill = skill;
        isl->SetIslandVisited(visited);
        return Displayable<MinimapDisplayableIsland>("MapMarker", [&](MinimapDisplayableIsland& d) {
            d.island = isl;
            d.includeToWorldMap = true;
            d.isTraceable = true;
        }, &isl->transform());
    }
    // The raid test opens the map without this helper where it has to look at the state before the
    // first frame has passed.
    void Open(TestWorld& w) {
        map->Open();
        w.Advance(1);
    }
    // Waits half a second, not one frame, so that the window has time to finish closing before it
    // is opened again.
    void Close(TestWorld& w) {
        map->Close();
        w.AdvanceSeconds(0.5);
    }
    // Looks a copy up by the displayable's object, not the island's. Null means the map made no
    // copy for it.
    MinimapMarker* CopyOf(GameObject* target) {
        for (const auto& m : map->markers)
            if (m && m->target.get() == target) return m.get();
        return nullptr;
    }
};

TEST(WorldMap, BoundsAlwaysHoldTheOriginAndScrollingCentresTheContent) {
    TestWorld w;
    MinimapRig rig;
    rig.Build();
    // Height plays no part and the origin counts as a point. One marker at (1000, 0, 500)
    // therefore spans (0, 0) to (100, 50), and in the last case x from -300 to 500 gives -30 to 50
    // while z from -200 to 100 gives -20 to 10.
    const struct {
        std::vector<Vector3> at;
        Vector2 min, max;
    } cases[] = {
        {{}, {0, 0}, {0, 0}},
        {{{1000, 0, 500}}, {0, 0}, {100, 50}},
        {{{-300, 7, -200}, {500, 0, 100}}, {-30, -20}, {50, 10}},
    };
    for (const auto& c : cases) {
        std::vector<GameObject*> made;
        for (Vector3 p : c.at) {
            GameObject* go = GameObject::Create("Spot");
            go->transform().SetPosition(p);
            MinimapDisplay::AddMarker(go, {}, Color::White(), true, false);
            made.push_back(go);
        }
        MinimapDisplay::AddMarker(GameObject::Create("Hidden"), {}, Color::White(), false, false);   // not on the world map
        const MapBounds b = WorldMap::GetBounds(MinimapDisplay::GetWorldMapMarkers(rig.display), 0.1f);
        EXPECT_EQ(b.min, c.min);
        EXPECT_EQ(b.max, c.max);
        EXPECT_EQ(b.center, Vector3((c.min + c.max) * 0.5f, 0.0f));
        // Walks a copy of the list because removing a marker changes the original. Markers left
        // behind would widen the bounds of the next case.
        for (const auto& m : std::vector<Ref<MinimapMarker>>(rig.display->markers)) MinimapDisplay::RemoveMarker(m.get());
    }
    // A content twice the viewport: centred at 0.5, its edges at 0 and 1; content no larger than
    // the viewport stays centred on that axis.
    const struct {
        Vector2 p;
        Vector2 expect;
    } scroll[] = {{{0, 0}, {0.5f, 0.5f}}, {{400, -300}, {0.0f, 1.0f}}, {{-200, 150}, {0.75f, 0.25f}}};
    // The result is 0.5 - p / (content - viewport) on each axis. For (-200, 150) the spare room is
    // 800 and 600, giving 0.5 + 0.25 = 0.75 and 0.5 - 0.25 = 0.25.
    for (const auto& s : scroll) EXPECT_EQ(WorldMap::NormalizedScrollFor(s.p, {800, 600}, {1600, 1200}), s.expect);
    const Vector2 narrow = WorldMap::NormalizedScrollFor({50, 50}, {800, 600}, {600, 1200});
    // A content of 600 in a view of 800 has negative spare room; the plain formula would give 0.75
    // here instead of the centre.
    EXPECT_EQ(narrow.x, 0.5f);
    EXPECT_FLOAT_EQ(narrow.y, (1.0f - 50.0f / 300.0f) * 0.5f);
}

TEST(WorldMap, OpeningCopiesTheExploredMarkers) {
    TestWorld w;
    WorldMapRig rig;
    rig.BuildMap();
    MinimapDisplayableIsland* home = rig.Island("home", rig.own.get(), {-500, 0, 0}, true);
    MinimapDisplayableIsland* enemy = rig.Island("enemy", rig.pirates.get(), {1000, 0, 400}, true, 12);
    MinimapDisplayableIsland* unseen = rig.Island("unseen", rig.pirates.get(), {0, 0, 3000}, false);
    auto* buoy = rig.Displayable<MinimapDisplayable>("Buoy", [](MinimapDisplayable& d) { d.includeToWorldMap = true; });
    buoy->transform().SetPosition({100, 0, 100});
    rig.ship->transform().SetPosition({200, 0, 100});
    w.Advance(2);
    rig.Open(w);

    ASSERT_EQ(rig.map->markers.size(), 3u);   // the unexplored island has none
    EXPECT_EQ(rig.CopyOf(&unseen->gameObject()), nullptr);
    EXPECT_EQ(rig.map->center, Vector3(25, 150, 0));   // bounds (-50, 0) .. (100, 300), the unseen island included
    MinimapMarker* e = rig.CopyOf(&enemy->gameObject());
    MinimapMarker* h = rig.CopyOf(&home->gameObject());
    MinimapMarker* b = rig.CopyOf(&buoy->gameObject());
    ASSERT_TRUE(e && h && b);
    // The enemy at (1000, 0, 400) scales to (100, 40) and lands at (75, -110) once the centre is
    // taken off.
    EXPECT_EQ(e->transform().localPosition(), Vector3(100 - 25, 40 - 150, 0));
    EXPECT_EQ(rig.player->transform().localPosition(), Vector3(20 - 25, 10 - 150, 0));
    EXPECT_EQ(rig.content->sizeDelta, Vector2(150 + 2000, 300 + 2000));
    // Opened centred on the ship.
    EXPECT_EQ(rig.content->anchoredPosition, Vector2(25 - 20, 150 - 10));
    // Faction parts in order on every copy; stars only on islands the player does not hold.
    EXPECT_EQ(e->GetComponent<RecordingFlag>()->calls, (std::vector<std::string>{"faction", "offset", "rotation"}));
    EXPECT_EQ(e->GetComponent<RecordingFlag>()->faction, rig.pirates.get());
    // The enemy was built with a ship skill of 12, which shows as three stars.
    EXPECT_EQ(e->GetComponent<RecordingStars>()->stars, 3);
    EXPECT_EQ(h->GetComponent<RecordingFlag>()->faction, rig.own.get());
    EXPECT_EQ(h->GetComponent<RecordingStars>()->stars, -1);
    EXPECT_EQ(b->GetComponent<RecordingStars>()->stars, -1);
    // Only traceable markers can be tapped.
    EXPECT_TRUE(b->GetComponent<RecordingFlag>()->unclickable);
    EXPECT_EQ(b->onClicked.Count(), 0u);
    EXPECT_FALSE(e->GetComponent<RecordingFlag>()->unclickable);
    // Exactly one handler: with two, a single tap would set the trace and clear it again.
    EXPECT_EQ(e->onClicked.Count(), 1u);

    // The next opening replaces the copies.
    Ref<MinimapMarker> old(e);
    rig.Close(w);
    rig.Open(w);
    // The Ref turns false when its marker is destroyed. The bare pointers e, h and b are stale
    // from here on, so new copies have to be looked up.
    EXPECT_FALSE(old);
    EXPECT_EQ(rig.map->markers.size(), 3u);
}

TEST(WorldMap, TraceSetByATapClearedByASecondTapOrArrival) {
    TestWorld w;
    WorldMapRig rig;
    rig.BuildMap();
    MinimapDisplayableIsland* a = rig.Island("a", rig.pirates.get(), {0, 0, 1000}, true);
    MinimapDisplayableIsland* b = rig.Island("b", rig.pirates.get(), {600, 0, 0}, true);
    GameObject* arrowGo = GameObject::Create("Arrow", &rig.ship->transform());
    GameObject* visible = GameObject::Create("Visible", &arrowGo->transform());
    auto* arrow = arrowGo->AddComponent<PathMarkerRotation>([&](PathMarkerRotation& p) { p.arrowObject = visible; });
    std::vector<bool> heard;
    // The listener notes whether there is a target at each change, not where it is.
    const EventToken token =
        WorldMap::onTraceChanged().Subscribe([&](const std::optional<Vector3>& p) { heard.push_back(p.has_value()); });
    w.Advance(2);
    rig.Open(w);

    MinimapMarker* ca = rig.CopyOf(&a->gameObject());
    ca->OnClicked();
    ASSERT_TRUE(WorldMap::targetPos());
    EXPECT_EQ(*WorldMap::targetPos(), Vector3(0, 0, 1000));
    EXPECT_TRUE(rig.pathMarker->activeSelf());
    // The path marker shares the parent space of the copies, so tracing puts it at the copy's own
    // local position.
    EXPECT_EQ(rig.pathMarker->transform().localPosition(), ca->transform().localPosition());
    EXPECT_TRUE(rig.path->activeSelf());   // the minimap's path marker
    EXPECT_TRUE(visible->activeSelf());
    // Another island moves the trace; a second tap on it clears it.
    rig.CopyOf(&b->gameObject())->OnClicked();
    EXPECT_EQ(*WorldMap::targetPos(), Vector3(600, 0, 0));
    rig.CopyOf(&b->gameObject())->OnClicked();
    EXPECT_FALSE(WorldMap::targetPos());
    EXPECT_FALSE(rig.pathMarker->activeSelf());
    EXPECT_FALSE(rig.path->activeSelf());
    EXPECT_FALSE(visible->activeSelf());
    // Moving the trace from a to b is heard as one change with a value; no cleared state is
    // reported in between.
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
    // The event is static and outlives the test, while the listener refers to the local heard, so
    // it has to be removed.
    WorldMap::onTraceChanged().Unsubscribe(token);

    // Set again, then the ship arrives while the map is closed: the next opening has no trace.
    ca->OnClicked();
    rig.Close(w);
    // This is 50 units short of island a at z = 1000, near enough to count as arrival.
    rig.ship->transform().SetPosition({0, 0, 950});
    w.Advance(1);
    EXPECT_FALSE(WorldMap::targetPos());
    EXPECT_FALSE(arrow->target);
    rig.Open(w);
    EXPECT_FALSE(rig.map->target);
    EXPECT_FALSE(rig.pathMarker->activeSelf());
}

TEST(WorldMap, ARaidShowsAtItsIslandAndTheMapCanOpenOnIt) {
    TestWorld w;
    WorldMapRig rig;
    rig.BuildMap();
    rig.Island("far", rig.pirates.get(), {2000, 0, 2000}, true);
    w.Advance(2);
    const Vector3 raid(800, 0, 600);
    // The position goes in by pointer so that null can mean there is no raid.
    static_cast<IRecaptureMap*>(rig.map)->SetRecapturePos(&raid);
    rig.Open(w);
    EXPECT_TRUE(rig.raidMarker->activeSelf());
    // The far island stretches the bounds to (200, 200), so the centre is (100, 100) and the
    // marker lands at (-20, -40).
    EXPECT_EQ(rig.raidMarker->transform().localPosition(), Vector3(80, 60, 0) - rig.map->center);
    // A raid that starts or ends while the map is open hides the marker until the next opening.
    rig.map->SetRecapturePos(&raid);
    EXPECT_FALSE(rig.raidMarker->activeSelf());
    rig.Close(w);
    rig.map->SetRecapturePos(nullptr);
    rig.Open(w);
    EXPECT_FALSE(rig.raidMarker->activeSelf());
    rig.Close(w);

    // Opening on a raid: centred on the island's zone one frame after the opening.
    IslandCapturable* target = MakeIsland("target", rig.own.get(), {1500, 0, 1000});
    // With no offset the zone's centre is the island's own position, which keeps the expected
    // numbers simple.
    target->zoneOffset = Vec::Zero;
    ReCaptureIsland* raids = GameObject::Create("Raids")->AddComponent<ReCaptureIsland>();
    raids->targetIsland = target;
    // This call opens the map by itself. The position is read before and after one frame to catch
    // both steps.
    rig.map->ShowMapAtRecapturePos(raids);
    EXPECT_EQ(rig.content->anchoredPosition, Vector2(rig.map->center));   // first centred on the ship, at the origin
    w.Advance(1);
    // The target has no map marker, so the bounds keep their centre of (100, 100). Its scaled
    // point (150, 100) then puts the content at (-50, 0).
    EXPECT_EQ(rig.content->anchoredPosition, Vector2(rig.map->center) - Vector2(150, 100));
}

}  // namespace
}  // namespace gw
