/*
 * Follows map markers from the objects they stand for to what is drawn. A displayable waits two
 * frames after being enabled, then registers with the display, which makes a marker and keeps
 * moving and turning it after its target; disabling takes both away. News of a faction, a capture
 * or a visit goes from ship, island or teleport through the displayable to the marker. Hence the
 * usual order: build the rig, fill in an object, advance at least two frames, then touch its
 * marker. The trace to a chosen target and the scrolling grid are tested apart from the markers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/localisation/LocalizedText.h"
#include "game/maps/MinimapDisplay.h"
#include "game/maps/MinimapDisplayable.h"
#include "game/maps/MinimapDisplayableFactionClr.h"
#include "game/maps/MinimapDisplayableIsland.h"
#include "game/maps/MinimapDisplayableTeleport.h"
#include "game/maps/MinimapFactionColoredImage.h"
#include "game/maps/MinimapFlag.h"
#include "game/maps/MinimapLines.h"
#include "game/maps/MinimapStars.h"
#include "game/maps/MinimapTitle.h"
#include "game/maps/PathMarkerRotation.h"
#include "game/maps/WorldMap.h"
#include "support/MapFixture.h"

namespace gw {
namespace {
using testing::MakeIsland;
using testing::MinimapRig;

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so the limit allows about 1.6 degrees.
bool SameRotation(const Quaternion& a, const Quaternion& b) { return std::fabs(glm::dot(a, b)) > 0.9999f; }

// Each call makes a texture of its own, so that sprites can be told apart by comparing their
// textures.
UiSprite NamedSprite(const char* name) {
    UiSprite s;
    s.texture = Texture::Create(2, 2, name);
    return s;
}

TEST(Minimap, RegistersTwoFramesAfterEnableAndLeavesOnDisable) {
    TestWorld w;
    MinimapRig rig;
    rig.Build();
    auto* d = rig.Displayable<MinimapDisplayable>("Buoy", [](MinimapDisplayable& m) {
        m.clr = Color(0.5f, 0.6f, 0.7f, 1.0f);
        m.includeToWorldMap = true;
        m.includeToTeleport = true;
    });
    // Registration comes in the second frame; after the first the marker must still be empty.
    w.Advance(1);
    EXPECT_FALSE(d->marker);
    w.Advance(1);
    ASSERT_TRUE(d->marker);
    ASSERT_EQ(rig.display->markers.size(), 1u);
    MinimapMarker* m = d->marker.get();
    EXPECT_EQ(m->color(), Color(0.5f, 0.6f, 0.7f, 1.0f));
    EXPECT_EQ(m->icon->color, m->color());   // the graphics take the colour
    EXPECT_TRUE(m->visibleInWorldMap());
    EXPECT_TRUE(m->visibleInTeleport());
    EXPECT_FALSE(m->isIsland());
    EXPECT_EQ(m->target.get(), &d->gameObject());

    // Taken while the marker is alive, because disabling clears d->marker. This reference turns
    // false once the object is destroyed: the entry leaves the list at once, the object by the
    // next frame.
    Ref<GameObject> markerObject(&m->gameObject());
    d->SetEnabled(false);
    EXPECT_TRUE(rig.display->markers.empty());
    EXPECT_FALSE(d->marker);
    w.Advance(1);
    EXPECT_FALSE(markerObject);   // destroyed with the registration

    // Disabled one frame after enabling: nothing is left behind; enabled again: a fresh marker.
    d->SetEnabled(true);
    w.Advance(1);
    // Falls between the two frames, so the registration still waiting must be dropped. The three
    // further frames give a forgotten one time to show up.
    d->SetEnabled(false);
    w.Advance(3);
    EXPECT_TRUE(rig.display->markers.empty());
    d->SetEnabled(true);
    w.Advance(2);
    EXPECT_EQ(rig.display->markers.size(), 1u);
}

TEST(Minimap, MapPositionsRotationsAndSizes) {
    // Two scales, so that a position or size that ignores the scale fails in one of them.
    for (float scale : {0.01f, 0.02f}) {
        TestWorld w;
        MinimapRig rig;
        rig.Build(scale);
        auto* ship = rig.Displayable<MinimapDisplayable>("Pirate", [](MinimapDisplayable&) {});
        auto* island = rig.Displayable<MinimapDisplayable>("Rock", [](MinimapDisplayable& m) {
            m.isIsland = true;
            m.clr = Color::Red();
        });
        ship->transform().SetPosition({100, 5, -200});
        ship->transform().SetEulerAngles({0, 90, 0});
        rig.ship->transform().SetPosition({100, 5, -200});
        rig.ship->transform().SetEulerAngles({0, 90, 0});
        // Two frames to register, and one more with the markers in place.
        w.Advance(3);
        MinimapMarker* m = ship->marker.get();
        ASSERT_TRUE(m);
        // World x becomes map x, world z becomes map y and the height is dropped: at scale 0.01,
        // (100, 5, -200) lands on (1, -2, 0).
        const Vector3 p = m->transform().localPosition();
        EXPECT_NEAR(p.x, 100 * scale, 1e-4f);
        EXPECT_NEAR(p.y, -200 * scale, 1e-4f);
        EXPECT_EQ(p.z, 0.0f);
        // Yaw grows clockwise seen from above, while a turn about z grows anticlockwise on the
        // map, so 90 degrees becomes -90.
        EXPECT_TRUE(SameRotation(m->transform().localRotation(), Quat::Euler(0, 0, -90)));
        // The map slides against the ship, to (-1, 2) at scale 0.01, which cancels the ship's own
        // place on the map at (1, -2).
        const Vector3 h = rig.display->mapHolder->transform().localPosition();
        EXPECT_NEAR(h.x, -100 * scale, 1e-4f);
        EXPECT_NEAR(h.y, 200 * scale, 1e-4f);
        EXPECT_EQ(rig.display->mapHolder->transform().localScale(), Vec::One);   // reset when the display was made
        EXPECT_TRUE(SameRotation(rig.display->playersMarker->transform().localRotation(), Quat::Euler(0, 0, -90)));
        // An ordinary marker keeps its template size; an island-style one grows with the map.
        EXPECT_NEAR(m->transform().localScale().x, 1.0f, 1e-5f);
        MinimapMarker* im = island->marker.get();
        // 0.0256 at scale 0.01 and twice that at 0.02.
        EXPECT_NEAR(im->transform().localScale().x, 2.56f * scale, 1e-6f);
        EXPECT_EQ(im->color(), Color::White());   // islands are white whatever was asked
        EXPECT_TRUE(im->isIsland());
        // A marker whose target is gone keeps its last place and its entry.
        GameObject* buoy = GameObject::Create("Buoy");
        buoy->transform().SetPosition({50, 0, 50});
        // Added directly, the marker is there at once, and no displayable exists to take it away
        // when its target goes.
        MinimapMarker* loose = MinimapDisplay::AddMarker(buoy, {}, Color::White(), false, false);
        // This frame places the marker at 50 * 0.01 = 0.5 for the smaller scale; the frame after
        // the destruction must leave it there.
        w.Advance(1);
        DestroyImmediate(buoy);
        w.Advance(1);
        EXPECT_NEAR(loose->transform().localPosition().x, 50 * scale, 1e-4f);
        // The pirate, the rock and the buoy that has lost its target.
        EXPECT_EQ(rig.display->markers.size(), 3u);
    }
}

TEST(Minimap, ShipMarkersTakeTheirFactionColour) {
    TestWorld w;
    MinimapRig rig;
    rig.Build();
    auto* early = rig.Displayable<MinimapDisplayableFactionClr>("Early", [](MinimapDisplayableFactionClr&) {});
    // The displayable has to remember the faction and pass it on when the marker is made.
    early->OnShipFactionChanged(rig.pirates.get());   // before its marker exists
    auto* late = rig.Displayable<MinimapDisplayableFactionClr>("Late", [](MinimapDisplayableFactionClr&) {});
    w.Advance(2);
    EXPECT_EQ(early->marker->color(), rig.pirates->sailsColor);
    EXPECT_EQ(late->marker->color(), Color::White());
    // With a marker in place the colour changes within the call, with no frame in between.
    late->OnShipFactionChanged(rig.pirates.get());
    EXPECT_EQ(late->marker->color(), rig.pirates->sailsColor);
}

TEST(Minimap, IslandMarkersFollowCaptureAndExploration) {
    TestWorld w;
    MinimapRig rig;
    rig.Build();
    IslandCapturable* isl = MakeIsland("a", rig.pirates.get(), {300, 0, 0});
    isl->shipsSkill = 12;
    const UiSprite icon = NamedSprite("icon"), grey = NamedSprite("grey");
    auto add = [&](const UiSprite& grayed) {
        // Made inactive under the island, so that island and icons are set before the component
        // starts.
        GameObject* go = GameObject::CreateInactive("MapMarker", &isl->transform());
        auto* d = go->AddComponent<MinimapDisplayableIsland>([&](MinimapDisplayableIsland& m) {
            m.island = isl;
            m.icon = icon;
            m.iconGrayed = grayed;
            m.includeToWorldMap = true;
        });
        go->SetActive(true);
        return d;
    };
    MinimapDisplayableIsland* d = add(grey);
    // Without a grey sprite this marker has to fall back on the normal icon.
    MinimapDisplayableIsland* plain = add(UiSprite{});
    // An island without a mesh is logged as the displayable starts, and its marker is still made.
    EXPECT_TRUE(Log::Contains("No mesh at island Island_a"));
    w.Advance(2);
    MinimapMarker* m = d->marker.get();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->sprite().texture, grey.texture);
    EXPECT_EQ(plain->marker->sprite().texture, icon.texture);
    EXPECT_EQ(m->faction(), rig.pirates.get());
    EXPECT_FLOAT_EQ(m->flagRotation(), 10.0f);   // the default 1, in tens of degrees
    EXPECT_EQ(m->GetStars(), 3);
    EXPECT_FALSE(m->isVisited());
    EXPECT_TRUE(m->isIsland());

    // This visit and the capture below reach the marker through the island's events, without a
    // frame passing.
    isl->SetIslandVisited(true);
    EXPECT_TRUE(m->isVisited());
    isl->SetCaptured();
    EXPECT_EQ(m->faction(), rig.own.get());
    // Unregistered, the island's events no longer reach it.
    plain->SetEnabled(false);
    d->SetEnabled(false);
    EXPECT_EQ(isl->onIslandCapturedEvent.Count(), 0u);
    EXPECT_EQ(isl->isIslandVisited->onChanged.Count(), 0u);
}

// A teleport as its map marker sees it.
class FakeTeleport : public Component, public IMinimapTeleport {
public:
    // Stays false throughout the test; the visit is told by the event alone.
    bool visited = false;
    Event<> visitedEvent;
    Ref<IslandCapturable> island;
    bool GetIsTeleportVisited() const override { return visited; }
    Event<>& TeleportVisitedEvent() override { return visitedEvent; }
    IslandCapturable* GetNearestIsland() const override { return island.get(); }
};

TEST(Minimap, TeleportMarkersFollowTheirTeleportAndIsland) {
    TestWorld w;
    MinimapRig rig;
    rig.Build();
    IslandCapturable* isl = MakeIsland("t", rig.pirates.get(), {0, 0, 500});
    const UiSprite normal = NamedSprite("normal"), visited = NamedSprite("visited");
    GameObject* go = GameObject::CreateInactive("Teleport");
    auto* tp = go->AddComponent<FakeTeleport>([&](FakeTeleport& t) { t.island = isl; });
    auto* d = go->AddComponent<MinimapDisplayableTeleport>([&](MinimapDisplayableTeleport& m) {
        m.teleport = tp;
        m.iconNormal = normal;
        m.iconVisited = visited;
    });
    go->SetActive(true);
    w.Advance(2);
    MinimapMarker* m = d->marker.get();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->sprite().texture, normal.texture);
    // Nothing here asks for the teleport map; a teleport's marker is on it anyway.
    EXPECT_TRUE(m->isTeleportable());
    EXPECT_TRUE(m->visibleInTeleport());
    EXPECT_FALSE(m->isVisited());
    // GetIsTeleportVisited still returns false here, so the visited icon comes from the event
    // itself and not from asking again.
    tp->visitedEvent.Raise();
    EXPECT_EQ(m->sprite().texture, visited.texture);
    // The marker also follows the island nearest to the teleport.
    isl->SetIslandVisited(true);
    EXPECT_TRUE(m->isVisited());
    d->SetEnabled(false);
    EXPECT_EQ(tp->visitedEvent.Count(), 0u);
}

TEST(Minimap, MapSequencesYieldTheirMarkersInOrder) {
    TestWorld w;
    MinimapRig rig;
    rig.Build();
    std::vector<MinimapDisplayable*> all;
    // Marker 0 is for the world map, 1 for the teleport map, 2 for both and 3 for the world map.
    // That gives 0, 2, 3 and 1, 2 below, in the order of creation.
    const bool world[] = {true, false, true, true}, teleport[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i)
        all.push_back(rig.Displayable<MinimapDisplayable>("M" + std::to_string(i), [&](MinimapDisplayable& m) {
            m.includeToWorldMap = world[i];
            m.includeToTeleport = teleport[i];
        }));
    w.Advance(2);
    std::vector<MinimapMarker*> w1, t1;
    for (MinimapMarker* m : MinimapDisplay::GetWorldMapMarkers(rig.display)) w1.push_back(m);
    for (MinimapMarker* m : MinimapDisplay::GetTeleportMarkers(rig.display)) t1.push_back(m);
    EXPECT_EQ(w1, (std::vector<MinimapMarker*>{all[0]->marker.get(), all[2]->marker.get(), all[3]->marker.get()}));
    EXPECT_EQ(t1, (std::vector<MinimapMarker*>{all[1]->marker.get(), all[2]->marker.get()}));
    // Without a display the sequence is empty. The two iterators come from separate calls, so the
    // begin of one empty sequence must equal the end of another.
    EXPECT_EQ(MinimapDisplay::GetWorldMapMarkers(nullptr).begin(), MinimapDisplay::GetWorldMapMarkers(nullptr).end());
}

TEST(Minimap, TraceShowsThePathMarkerAndArrivalClearsIt) {
    TestWorld w;
    MinimapRig rig;
    rig.Build();
    GameObject* arrowGo = GameObject::Create("Arrow", &rig.ship->transform());
    // The arrow switches this child on and off, while its own object stays active to follow the
    // next trace.
    GameObject* visible = GameObject::Create("Visible", &arrowGo->transform());
    visible->SetActive(false);
    auto* arrow = arrowGo->AddComponent<PathMarkerRotation>([&](PathMarkerRotation& p) {
        p.arrowObject = visible;
        p.angleMultiplier = -1.0f;
        p.angleOffset = 90.0f;
    });
    // Path marker and arrow appear within the call; the arrow's direction is checked after a
    // frame.
    WorldMap::OnTraceChanged(Vector3(0, 0, 300));
    EXPECT_TRUE(rig.path->activeSelf());
    // 300 units north at the rig's scale of 0.01.
    EXPECT_NEAR(rig.path->transform().localPosition().y, 3.0f, 1e-5f);
    EXPECT_TRUE(visible->activeSelf());
    w.Advance(1);
    EXPECT_NEAR(Vec::Yaw(arrowGo->transform().forward()), 0.0f, 0.01f);   // pointing north, at the target
    // At exactly the clearing distance the trace stays; one unit closer it is cleared for everyone.
    rig.ship->transform().SetPosition({0, 0, 200});
    w.Advance(1);
    EXPECT_TRUE(WorldMap::targetPos().has_value());
    rig.ship->transform().SetPosition({0, 0, 201});
    w.Advance(1);
    EXPECT_FALSE(WorldMap::targetPos().has_value());
    // The arrow holds a target of its own, which has to go along with the shared one.
    EXPECT_FALSE(arrow->target.has_value());
    EXPECT_FALSE(visible->activeSelf());
    EXPECT_FALSE(rig.path->activeSelf());
}

TEST(Minimap, GridScrollsByTheShipModuloOneTile) {
    const struct {
        float x;
        float expect;
    } cases[] = {{250.0f, 70.0f}, {-250.0f, -70.0f}, {180.0f, 0.0f}, {10.0f, 10.0f}};
    // The remainder by the tile of 180 keeps its sign: 250 leaves 70 and -250 leaves -70. A whole
    // tile leaves 0, so a repeating pattern looks the same after the jump back.
    for (const auto& c : cases)
        EXPECT_NEAR(MinimapLines::GridPosition({c.x, 0, c.x}, {1, 1}, {180, 180}).x, c.expect, 1e-4f) << c.x;
    // World z drives y, and the factor -1 turns the remainder 70 into -70.
    EXPECT_NEAR(MinimapLines::GridPosition({0, 0, 250}, {1, -1}, {180, 180}).y, -70.0f, 1e-4f);
}

TEST(Minimap, MarkerPartsShowTheFactionUpright) {
    TestWorld w;
    MinimapRig rig;
    rig.Build();
    rig.pirates->baseColor = Color(0.1f, 0.2f, 0.3f, 1.0f);
    rig.pirates->iconColor = Color(0.9f, 0.8f, 0.7f, 1.0f);
    IslandCapturable* isl = MakeIsland("p", rig.pirates.get(), {0, 0, 0});
    isl->IslandTitle = "island_i2";
    // The title is given its marker and the marker its target; as a child of the island, the
    // target leads on to IslandTitle.
    GameObject* target = GameObject::Create("MapMarker", &isl->transform());
    target->transform().SetEulerAngles({0, 90, 0});

    // Built by hand and not added to the display, so the test itself calls UpdatePosition. It
    // stays inactive until its parts are wired up.
    GameObject* root = GameObject::CreateInactive("Copy");
    auto* marker = root->AddComponent<MinimapMarker>([&](MinimapMarker& m) { m.target = target; });
    GameObject* flagGo = GameObject::Create("Flag", &root->transform());
    GameObject* holder = GameObject::Create("Holder", &flagGo->transform());
    Image* base = UiFactory::Panel(&holder->transform(), "Base", UiAnchors::Center(), {10, 10}, Color::White());
    Image* icon = UiFactory::Panel(&holder->transform(), "Icon", UiAnchors::Center(), {10, 10}, Color::White());
    auto* flag = flagGo->AddComponent<MinimapFlag>([&](MinimapFlag& f) {
        f.marker = marker;
        f.flagBase = base;
        f.flagIcon = icon;
        f.flagHolder = holder;
    });
    Text* text = UiFactory::Label(&root->transform(), "Title", "", 12, UiAnchors::Center(), {10, 10});
    auto* localized = text->gameObject().AddComponent<LocalizedText>();
    auto* title = text->gameObject().AddComponent<MinimapTitle>([&](MinimapTitle& t) {
        t.marker = marker;
        t.islandTitle = localized;
    });
    Image* coloured = UiFactory::Panel(&root->transform(), "Dot", UiAnchors::Center(), {10, 10}, Color::White());
    auto* dot = coloured->gameObject().AddComponent<MinimapFactionColoredImage>();
    auto* stars = GameObject::Create("Stars", &root->transform())->AddComponent<MinimapStars>();
    root->SetActive(true);

    flag->SetFaction(rig.pirates.get());
    // The offset moves the flag's own object and the tilt turns the holder inside it, so holding
    // the flag upright does not undo the tilt.
    flag->SetOffset({4, 5, 0});
    flag->SetRotation(10.0f);
    title->SetFaction(rig.pirates.get());
    dot->SetFaction(rig.pirates.get());
    stars->SetStars(2);   // no star row: ignored
    EXPECT_EQ(base->color, rig.pirates->baseColor);
    EXPECT_EQ(icon->color, rig.pirates->iconColor);
    EXPECT_EQ(flagGo->transform().localPosition(), Vector3(4, 5, 0));
    EXPECT_TRUE(SameRotation(holder->transform().localRotation(), Quat::Euler(0, 0, 10)));
    EXPECT_EQ(localized->LocalizationKey, "island_i2");
    EXPECT_EQ(text->text, "Saltmarsh Key");
    EXPECT_EQ(coloured->color, rig.pirates->sailsColor);

    marker->UpdatePosition(0.01f);   // the marker turns by -90; flag and title stay upright
    // rotation() is the turn in the world. To stay at identity under a parent at -90, flag and
    // title need a local turn of +90.
    EXPECT_TRUE(SameRotation(root->transform().rotation(), Quat::Euler(0, 0, -90)));
    EXPECT_TRUE(SameRotation(flagGo->transform().rotation(), Quat::Identity()));
    EXPECT_TRUE(SameRotation(text->transform().rotation(), Quat::Identity()));

    // Without a faction: the colour stays (with a log line), flag and title hide.
    dot->SetFaction(nullptr);
    EXPECT_TRUE(Log::Contains("Faction is null"));
    EXPECT_EQ(coloured->color, rig.pirates->sailsColor);
    flag->SetFaction(nullptr);
    title->SetFaction(nullptr);
    EXPECT_FALSE(flagGo->activeSelf());
    EXPECT_FALSE(text->gameObject().activeSelf());
}

}  // namespace
}  // namespace gw
