// Teleports: the visited flag, the floating button, the teleport map's copies, bounds and
// clicks, and the journey that happens only on a rewarded advertisement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/services/OfflineAds.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/GameSetup.h"
#include "game/ads/AdsBanner.h"
#include "game/ads/BannerReward.h"
#include "game/ads/SponsoredCard.h"
#include "game/islands/IslandTeleport.h"
#include "game/islands/IslandTeleportButton.h"
#include "game/islands/WorldMapTeleport.h"
#include "game/maps/IMarkerFactionHandler.h"
#include "game/maps/MinimapDisplayableIsland.h"
#include "game/maps/MinimapDisplayableTeleport.h"
#include "game/templates/AdsTemplates.h"
#include "game/ui/PopupWindow.h"
#include "support/MapFixture.h"

namespace gw {
namespace {
using testing::MakeIsland;
using testing::MinimapRig;

// Which template a copy came from, and what the map asked of its faction part.
class CopyTag : public Component, public IMarkerFactionHandler {
public:
    // Set by CopyTemplate, so a test can tell whether the map used its island or its teleport
    // template for a copy.
    std::string from;
    bool unclickable = false;
    // Counted rather than flagged, so a call made twice shows up as well as one left out.
    int factionCalls = 0, offsetCalls = 0, rotationCalls = 0;
    void SetFaction(Faction*) override { ++factionCalls; }
    void SetOffset(const Vector3&) override { ++offsetCalls; }
    void SetRotation(float) override { ++rotationCalls; }
};

// The builder holds its own copy of the name because the template is used after this call has
// returned. The subscription turns the marker's request to drop its click button into a flag on
// the tag, so no real button is needed.
Template CopyTemplate(const std::string& from) {
    return Template("Copy" + from, [from](GameObject& root) {
        auto* m = root.AddComponent<MinimapMarker>();
        auto* tag = root.AddComponent<CopyTag>([&](CopyTag& t) { t.from = from; });
        m->onRemoveClickButton.Subscribe([tag] { tag->unclickable = true; });
    });
}

// The teleport map at scale 1 over an 800 x 600 viewport, beside the minimap rig.
struct TeleportRig : MinimapRig {
    // The map is given the addresses of these two templates, so they are members of the rig and
    // not locals of BuildMap.
    Template islandCopy = CopyTemplate("island"), teleportCopy = CopyTemplate("teleport");
    WorldMapTeleport* map = nullptr;
    PopupWindow* window = nullptr;
    RectTransform* content = nullptr;

    // Build goes first because the map is wired to the rig's display and ship. The offset widens
    // the content on both sides: with the default of 100, bounds of 800 by 600 give content of
    // 1000 by 800.
    void BuildMap(Vector2 offset = {100, 100}) {
        Build();
        RectTransform* root = UiFactory::Element(nullptr, "TeleportMap", UiAnchors::Stretch(), {0, 0});
        RectTransform* view = UiFactory::Element(&root->transform(), "View", UiAnchors::Center(), {800, 600});
        content = UiFactory::Element(&view->transform(), "Content", UiAnchors::Center(), {0, 0});
        ScrollRect* scroll = view->gameObject().AddComponent<ScrollRect>([&](ScrollRect& s) { s.content = content; });
        GameObject* markers = GameObject::Create("Markers", &content->transform());
        window = root->gameObject().AddComponent<PopupWindow>();
        map = GameObject::Create("Logic", &root->transform())->AddComponent<WorldMapTeleport>([&](WorldMapTeleport& m) {
            m.minimap = display;
            m.islandMarkerTemplate = &islandCopy;
            m.teleportMarkerTemplate = &teleportCopy;
            m.markersHolder = markers;
            m.contentHolder = content;
            m.scrollerMap = scroll;
            m.playersShip = ship;
            // At scale 1 a world unit is a map unit, so the tests can compare world x and z
            // directly with a copy's x and y.
            m.scale = 1.0f;
            m.boundsOffset = offset;
            m.window = window;
        });
        // The map starts hidden, and OpenAt brings it up through ShowTeleportInterface.
        root->gameObject().SetActive(false);
    }
    // The explored flag is set before the marker is added. The marker is a child of the island and
    // asks to be on both the world map and the teleport map.
    IslandCapturable* Island(const std::string& id, Vector3 pos, bool explored) {
        IslandCapturable* isl = MakeIsland(id, own.get(), pos);
        isl->SetIslandVisited(explored);
        Displayable<MinimapDisplayableIsland>("MapMarker", [&](MinimapDisplayableIsland& d) {
            d.island = isl;
            d.includeToWorldMap = true;
            d.includeToTeleport = true;
        }, &isl->transform());
        return isl;
    }
    // Id, island and spawn point are filled in while the object is inactive, so activation finds
    // them ready. A visited teleport is made by entering its zone after that, which goes the same
    // way as in play and stores the flag under its id.
    IslandTeleport* Teleport(const std::string& id, Vector3 pos, IslandCapturable* near, bool visited) {
        GameObject* go = GameObject::CreateInactive("Teleport_" + id);
        go->transform().SetPosition(pos);
        GameObject* spawn = GameObject::Create("Spawn", &go->transform());
        // The spawn point is 5 units off the teleport and turned by 90 degrees, so arriving there
        // differs from arriving at the teleport itself in both place and heading.
        spawn->transform().SetLocalPosition({0, 0, 5});
        spawn->transform().SetLocalRotation(Quat::Euler(0, 90, 0));
        IslandTeleport* tp = go->AddComponent<IslandTeleport>([&](IslandTeleport& t) {
            t.id = id;
            t.nearestIsland = near;
            t.spawnPos = spawn;
        });
        go->AddComponent<MinimapDisplayableTeleport>([&](MinimapDisplayableTeleport& d) {
            d.teleport = tp;
            d.includeToWorldMap = true;
        });
        go->SetActive(true);
        if (visited) tp->OnTeleportZoneEnter();
        return tp;
    }
    // Finds a copy by the object it stands for, and returns null if the map made none, which is
    // how a test checks that a teleport was left out.
    MinimapMarker* CopyOf(GameObject* target) {
        for (const auto& m : map->markers)
            if (m && m->target.get() == target) return m.get();
        return nullptr;
    }
    // The ship is moved first so that it really is at the teleport the map is opened for; the
    // frame afterwards lets the map finish opening before copies are looked up.
    void OpenAt(TestWorld& w, IslandTeleport* at) {
        ship->transform().SetPosition(at->transform().position());
        map->ShowTeleportInterface(at);
        w.Advance(1);
    }
};

TEST(Teleport, EveryEntryStoresTheFlagAndIsAnnounced) {
    TestWorld w;
    MinimapRig rig;
    rig.Build();
    GameObject* go = GameObject::Create("T");
    IslandTeleport* tp = go->AddComponent<IslandTeleport>([](IslandTeleport& t) { t.id = "west"; });
    int visited = 0, entered = 0, left = 0;
    tp->onTeleportVisited.Subscribe([&] { ++visited; });
    // Adding the comparison counts the event when it carries this very teleport, so a wrong
    // argument would leave the count short.
    SceneInfo::onTeleportZoneEnter().Subscribe([&](IslandTeleport* t) { entered += t == tp; });
    SceneInfo::onTeleportZoneExit().Subscribe([&](IslandTeleport* t) { left += t == tp; });
    EXPECT_FALSE(tp->GetIsTeleportVisited());
    // Measured as a difference, so writes made while the rig was built don't count. Two entries
    // must give two writes, and the exit none.
    const int writes = w.store().writes;
    tp->OnTeleportZoneEnter();
    tp->OnTeleportZoneEnter();
    tp->OnTeleportZoneExit();
    EXPECT_EQ(w.store().writes - writes, 2) << "stored again even when it already was";
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(w.store().GetInt("tp_west", 0), 1);
    // Another teleport of the same id reads the stored flag; one visited by default needs none.
    auto* again = GameObject::Create("T2")->AddComponent<IslandTeleport>([](IslandTeleport& t) { t.id = "west"; });
    EXPECT_TRUE(again->GetIsTeleportVisited());
    auto* home = GameObject::Create("T3")->AddComponent<IslandTeleport>([](IslandTeleport& t) {
        t.id = "home";
        t.isVisitedByDefault = true;
    });
    EXPECT_TRUE(home->GetIsTeleportVisited());
    // The default makes the teleport count as visited without a stored flag, so the key still
    // reads as the fallback 0.
    EXPECT_EQ(w.store().GetInt("tp_home", 0), 0);
}

TEST(Teleport, TheButtonGlidesHalfWayAndStaysWhileItsPointIsOffScreen) {
    TestWorld w;
    MinimapRig rig;
    rig.Build();
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({0, 40, -60});
    cam->transform().SetRotation(Quat::Euler(30, 0, 0));
    Camera* camera = cam->AddComponent<Camera>();
    RectTransform* holder = UiFactory::Element(&UiFactory::MakeCanvas("HUD")->transform(), "Popups", UiAnchors::Stretch(), {0, 0});
    // The follower is given just its button and learns of the holder through SceneInfo, so the
    // holder has to be registered before the first frame. The borders checked below are half the
    // holder's size.
    SceneInfo::instance()->SetLevel2DHolder(&holder->gameObject());
    RectTransform* b = UiFactory::Element(&holder->transform(), "TeleportButton", UiAnchors::Center(), {100, 40});
    b->gameObject().SetActive(false);
    auto* follower = GameObject::Create("Follower")->AddComponent<IslandTeleportButton>(
        [&](IslandTeleportButton& f) { f.button = &b->gameObject(); });
    w.Advance(1);
    EXPECT_EQ(follower->follow.borders, holder->size() * 0.5f);

    GameObject* a = GameObject::Create("A");
    GameObject* point = GameObject::Create("Point", &a->transform());
    point->transform().SetLocalPosition({20, 5, 10});
    auto* tpA = a->AddComponent<IslandTeleport>([&](IslandTeleport& t) {
        t.id = "a";
        t.buttonHolder = point;
    });
    auto* tpB = GameObject::Create("B")->AddComponent<IslandTeleport>([](IslandTeleport& t) { t.id = "b"; });
    // Entering the zone shows the button at once, but it moves with the frames, which is why its
    // start position can still be read below.
    tpA->OnTeleportZoneEnter();
    EXPECT_TRUE(b->gameObject().activeSelf());
    // The expected target is worked out the same way round as on screen: world point to screen,
    // then screen to the holder's local plane, in which the button's local position is measured.
    const Vector3 screen = camera->WorldToScreenPoint(point->transform().position());
    Vector2 target;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*holder, Vector2(screen), nullptr, target));
    const Vector3 start = b->transform().localPosition();
    w.Advance(1);
    const Vector3 one = b->transform().localPosition();
    EXPECT_NEAR(one.x, start.x + (target.x - start.x) * 0.5f, 0.01f);
    EXPECT_NEAR(one.y, start.y + (target.y - start.y) * 0.5f, 0.01f);
    w.Advance(1);
    // A frame covers half of what is left: 0.5 of the way after the first, then 0.5 + 0.5 * 0.5 =
    // 0.75 after the second.
    EXPECT_NEAR(b->transform().localPosition().x, start.x + (target.x - start.x) * 0.75f, 0.01f);

    // The point at the very left edge of the screen (x = 0), then behind the camera: no move.
    const Vector3 edge = camera->ScreenToWorldPoint({-0.001f, screen.y, screen.z});
    // The point is aimed 0.001 pixels left of the edge so that rounding on the way back can't make
    // its x positive. The two asserts confirm it is at or below zero yet practically on the edge.
    point->transform().SetPosition(edge);
    ASSERT_LE(camera->WorldToScreenPoint(edge).x, 0.0f);
    ASSERT_NEAR(camera->WorldToScreenPoint(edge).x, 0.0f, 0.01f);
    const Vector3 before = b->transform().localPosition();
    w.Advance(1);
    EXPECT_EQ(b->transform().localPosition(), before);

    // Leaving another teleport's zone keeps the button; leaving this one's hides it.
    tpB->OnTeleportZoneExit();
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(follower->teleport.get(), tpA);
    tpA->OnTeleportZoneExit();
    EXPECT_FALSE(b->gameObject().activeSelf());
    // The follower forgets its teleport as well as hiding the button, so it no longer has a point
    // to follow.
    EXPECT_EQ(follower->teleport.get(), nullptr);
}

TEST(Teleport, TheMapCopiesExploredTeleportsAndGreysTheIslands) {
    TestWorld w;
    TeleportRig rig;
    rig.BuildMap();
    // Every marker east and north of the origin, spanning 800 by 600 map units with it.
    IslandCapturable* home = rig.Island("home", {200, 0, 150}, true);
    // This marker sets the upper corner of the bounds at 800, 600; with the origin as the lower
    // corner the centre is 400, 300.
    IslandCapturable* far = rig.Island("far", {800, 0, 600}, true);
    IslandCapturable* fog = rig.Island("fog", {500, 0, 300}, false);
    IslandTeleport* here = rig.Teleport("here", {350, 0, 250}, home, true);
    IslandTeleport* there = rig.Teleport("there", {760, 0, 560}, far, true);
    // This one and the next part two conditions: an unvisited teleport by an explored island is
    // copied, while a visited one by an unexplored island is not.
    IslandTeleport* unseen = rig.Teleport("unseen", {700, 0, 500}, far, false);
    IslandTeleport* hidden = rig.Teleport("hidden", {520, 0, 320}, fog, true);
    w.Advance(3);
    rig.OpenAt(w, here);

    EXPECT_EQ(rig.map->center, Vector3(400, 300, 0)) << "the bounds reach down to the origin";
    EXPECT_EQ(rig.content->sizeDelta, Vector2(1000, 800));
    EXPECT_EQ(rig.map->markers.size(), 5u) << "two explored islands and three teleports by them";
    EXPECT_EQ(rig.CopyOf(&hidden->gameObject()), nullptr) << "its island is not explored";
    // The unvisited teleport gets the same clickable copy as the visited ones; the difference
    // between them appears when it is clicked.
    for (IslandTeleport* t : {here, there, unseen}) {
        MinimapMarker* c = rig.CopyOf(&t->gameObject());
        ASSERT_NE(c, nullptr) << t->id;
        CopyTag* tag = c->GetComponent<CopyTag>();
        EXPECT_EQ(tag->from, "teleport");
        EXPECT_FALSE(tag->unclickable);
        EXPECT_EQ(c->gameObject().name, "Teleport_" + t->id);
    }
    MinimapMarker* island = nullptr;
    for (const auto& m : rig.map->markers)
        if (m->GetComponent<CopyTag>()->from == "island") island = m.get();
    ASSERT_NE(island, nullptr);
    CopyTag* tag = island->GetComponent<CopyTag>();
    // Islands are there for orientation: their copies lose the click button and are drawn at half
    // alpha, while faction and offset are set once and rotation is left alone.
    EXPECT_TRUE(tag->unclickable);
    EXPECT_FLOAT_EQ(island->color().a, 0.5f);
    EXPECT_EQ(tag->factionCalls, 1);
    EXPECT_EQ(tag->offsetCalls, 1);
    EXPECT_EQ(tag->rotationCalls, 0);
    // Copies sit at their map place minus the centre; the map opens centred on this teleport.
    EXPECT_EQ(rig.CopyOf(&there->gameObject())->transform().localPosition(), Vector3(760 - 400, 560 - 300, 0));
    // The content moves opposite to the copy: this teleport's copy is at 350 - 400, 250 - 300 =
    // -50, -50, so content at 50, 50 brings it to the middle of the viewport.
    EXPECT_EQ(rig.content->transform().localPosition(), Vector3(400 - 350, 300 - 250, 0));
}

TEST(Teleport, ClicksOnUnvisitedAndCurrentTeleports) {
    TestWorld w;
    TeleportRig rig;
    rig.BuildMap();
    IslandCapturable* home = rig.Island("home", {0, 0, 0}, true);
    IslandTeleport* here = rig.Teleport("here", {60, 0, 0}, home, true);
    IslandTeleport* unseen = rig.Teleport("unseen", {-60, 0, 0}, home, false);
    w.Advance(3);
    rig.OpenAt(w, here);
    const Vector3 ship = rig.ship->transform().position();
    // An unvisited teleport is no destination: its click starts no journey and leaves the map
    // open.
    rig.CopyOf(&unseen->gameObject())->OnClicked();
    w.Advance(2);
    EXPECT_TRUE(rig.window->IsOpen());
    EXPECT_FALSE(rig.map->journeyUnderway());
    rig.CopyOf(&here->gameObject())->OnClicked();
    // Half a second is allowed because the window takes time to close.
    w.AdvanceSeconds(0.5);
    EXPECT_FALSE(rig.window->IsOpen()) << "the teleport the ship is at closes the map";
    EXPECT_EQ(rig.ship->transform().position(), ship);
}

struct Journey {
    const char* name;
    OfflineAdsMode mode;
    // Has a meaning just for the Succeed mode, where a card opens that can be closed before its
    // countdown ends.
    bool closeEarly;
    bool arrives;
};

TEST(Teleport, AJourneyHappensOnlyWhenTheAdvertisementRewards) {
    const std::vector<Journey> cases = {
        {"watched", OfflineAdsMode::Succeed, false, true},
        {"closed early", OfflineAdsMode::Succeed, true, false},
        {"fails to load", OfflineAdsMode::FailToLoad, false, false},
        {"fails to show", OfflineAdsMode::FailToShow, false, false},
    };
    for (const Journey& c : cases) {
        SCOPED_TRACE(c.name);
        // World, rig and advertisement parts are built anew for each case, so an outcome or a
        // moved ship doesn't carry over to the next one.
        TestWorld w;
        std::string error;
        ASSERT_TRUE(LoadGameContent(error)) << error;
        TeleportRig rig;
        rig.BuildMap();
        AdsParts ads = AdsTemplates::Build();
        OfflineAds()->settings().mode = c.mode;
        // These times fit the waits below. After 0.3 seconds the 0.2 second load is over and the
        // card is open with most of its 1 second countdown left; a further 1.1 seconds takes it
        // past the end, so the reward is due.
        OfflineAds()->settings().loadSeconds = 0.2;
        OfflineAds()->settings().countdownSeconds = 1.0;
        IslandCapturable* home = rig.Island("home", {0, 0, 0}, true);
        IslandTeleport* here = rig.Teleport("here", {60, 0, 0}, home, true);
        IslandTeleport* there = rig.Teleport("there", {-300, 0, 40}, home, true);
        w.Advance(3);
        rig.OpenAt(w, here);
        const Vector3 start = rig.ship->transform().position();
        int teleported = 0;
        SceneInfo::onPlayerTeleported().Subscribe([&] { ++teleported; });

        rig.CopyOf(&there->gameObject())->OnClicked();
        // The journey counts as underway from the click itself, before the advertisement has
        // loaded, and that is what lets the second tap be ignored.
        EXPECT_TRUE(rig.map->journeyUnderway());
        rig.CopyOf(&there->gameObject())->OnClicked();   // a second tap while it runs changes nothing
        w.AdvanceSeconds(0.3);
        if (c.mode == OfflineAdsMode::Succeed) {
            ASSERT_TRUE(ads.card->isOpen());
            if (c.closeEarly) ads.card->CloseEarly();
            else w.AdvanceSeconds(1.1);
        } else {
            // Both failures end in an error panel held by the banner. The map waits behind it, and
            // the test closes the panel before it expects the map to go.
            ASSERT_TRUE(ads.banner->prevBanner);
            EXPECT_TRUE(rig.window->IsOpen()) << "the error panel is up over the map";
            ads.banner->prevBanner->CloseWindow();
        }
        w.AdvanceSeconds(0.6);
        EXPECT_FALSE(rig.window->IsOpen()) << "the map closes whatever the outcome";
        EXPECT_FALSE(rig.map->journeyUnderway());
        // The count also shows that the second tap didn't cause a second arrival.
        EXPECT_EQ(teleported, c.arrives ? 1 : 0);
        if (c.arrives) {
            // The spawn object stands at -300, 0, 45, which is the teleport's z of 40 plus the
            // local 5. The teleport isn't rotated, so the yaw is the spawn point's own 90.
            EXPECT_EQ(rig.ship->transform().position(), there->GetSpawnPos());
            EXPECT_NEAR(Vec::Yaw(rig.ship->transform().forward()), 90.0f, 0.01f);
        } else {
            EXPECT_EQ(rig.ship->transform().position(), start);
        }
    }
}

// AdsTemplates::Build is left out here, so the click finds nobody to show an advertisement. The
// journey must still finish, or the map would stay open and take no further click.
TEST(Teleport, WithoutAnAdvertisingHostTheJourneyEndsLikeAFailedOne) {
    TestWorld w;
    TeleportRig rig;
    rig.BuildMap();
    IslandCapturable* home = rig.Island("home", {0, 0, 0}, true);
    IslandTeleport* here = rig.Teleport("here", {60, 0, 0}, home, true);
    IslandTeleport* there = rig.Teleport("there", {-300, 0, 40}, home, true);
    w.Advance(3);
    rig.OpenAt(w, here);
    const Vector3 start = rig.ship->transform().position();
    rig.CopyOf(&there->gameObject())->OnClicked();
    // There is no panel to dismiss in this case, so this wait covers just the closing of the map.
    w.AdvanceSeconds(0.6);
    EXPECT_FALSE(rig.window->IsOpen());
    EXPECT_FALSE(rig.map->IsAdvBannerActive());
    EXPECT_EQ(rig.ship->transform().position(), start);
    // The log line tells this ending apart from a click that was simply ignored, since the ship
    // stays where it was in both.
    EXPECT_TRUE(Log::Contains("No rewarded advertisement host; the journey is dropped"));
}

}  // namespace
}  // namespace gw
