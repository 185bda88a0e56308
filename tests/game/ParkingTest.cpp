/*
 * Tests the views and windows around parking at an island: the camera slides, the island menu, the
 * button that follows an island on screen and the mark of its parking zone. The camera tests share
 * a fixture that builds a sea camera, an island with its view points and a hidden parking
 * controller, and that logs the controller's slide events by name. Those tests start a slide, move
 * the world's time on, then compare the camera, the active objects and the log. The other tests
 * build their own small scene and drive the menu, the button or the switcher by its calls and by
 * whole frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/economy/CargoResourceCounterIsland.h"
#include "game/economy/ShopInterface.h"
#include "game/islands/CameraParkingShip.h"
#include "game/islands/IslandParkZoneStateSwitcher.h"
#include "game/islands/IslandParkingButton.h"
#include "game/islands/ParkIslandMenu.h"
#include "game/localisation/Texts.h"
#include "support/IslandFixture.h"

namespace gw {
namespace {

// Makes a view point at a world position that looks level towards the vertical axis through the
// world origin: the added y cancels the one in -pos, so (210, 6, 280) looks along (-210, 0, -280).
// The position must be off that axis, or there is no direction left to look in.
Camera* PointCamera(Transform* parent, const char* name, Vector3 pos, float fov) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(pos);
    go->transform().SetRotation(Quat::LookRotation(-pos + Vector3(0, pos.y, 0)));
    return go->AddComponent<Camera>([&](Camera& c) { c.fieldOfView = fov; });
}

// A sea camera, an island with its parking and view points, the parking controller
// (hidden at sea, as the scene builds it) and a menu with the island current.
struct ParkingFixture : ::testing::Test {
    TestWorld world;
    std::unique_ptr<Faction> players = testing::NewFaction(1);
    Camera* sea = nullptr;
    Camera* parked = nullptr;
    CameraParkingShip* cam = nullptr;
    ParkIslandMenu* menu = nullptr;
    IslandCapturable* island = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        GameObject* seaObj = GameObject::Create("Sea Camera");
        seaObj->transform().SetPosition({0, 20, -40});
        sea = seaObj->AddComponent<Camera>([](Camera& c) { c.fieldOfView = 55.0f; });
        island = testing::MakeIsland("i2", players.get(), {200, 0, 300});
        GameObject* point = GameObject::Create("ParkingCam", &island->transform());
        // Local to the island, so with the island at (200, 0, 300) the parked view is at (200, 15,
        // 240), the point the slides below are expected to reach.
        point->transform().SetLocalPosition({0, 15, -60});
        island->parkingCam = point;
        island->characterCamera = PointCamera(&island->transform(), "Character", {210, 6, 280}, 40.0f);
        island->flagCamera = PointCamera(&island->transform(), "Flag", {190, 12, 270}, 30.0f);
        island->traderCamera = PointCamera(&island->transform(), "Trader", {230, 8, 260}, 45.0f);
        for (Camera* c : {island->characterCamera.get(), island->flagCamera.get(), island->traderCamera.get()})
            c->SetEnabled(false);   // view points only
        GameObject* ctl = GameObject::CreateInactive("ParkingView");
        parked = GameObject::Create("Parking Camera", &ctl->transform())
                     ->AddComponent<Camera>([](Camera& c) { c.fieldOfView = 48.0f; });
        cam = ctl->AddComponent<CameraParkingShip>([&](CameraParkingShip& c) {
            c.seaCamera = sea;
            c.parkingCamera = parked;
        });
        // Switched on once so that the controller's set-up runs with both cameras already
        // assigned, then hidden. The tests therefore start parking from an inactive controller,
        // and SetParkingCam has to show it.
        ctl->SetActive(true);
        ctl->SetActive(false);   // at sea
        // Makes a subscriber that appends its name to the log. It keeps the bare pointer, which is
        // fine for the string literals passed here but would dangle for a temporary string.
        auto log = [this](const char* e) { return [this, e] { events.push_back(e); }; };
        cam->onFadeinStart.Subscribe(log("fadein start"));
        cam->onFadeinEnd.Subscribe(log("fadein end"));
        cam->onFadeoutStart.Subscribe(log("fadeout start"));
        cam->onFadeoutEnd.Subscribe(log("fadeout end"));
        cam->onInnerTransitionStart.Subscribe(log("inner start"));
        cam->onInnerTransitionEnd.Subscribe(log("inner end"));
        menu = GameObject::Create("Menu")->AddComponent<ParkIslandMenu>();
        // Set directly instead of through the menu's own calls, since the controller takes the
        // island's view points from the menu it is given.
        menu->currentIsland = island;
    }
    Vector3 ParkedAt() const { return parked->transform().position(); }
};

TEST_F(ParkingFixture, SetUpTakesTheViewSizesOfBothCameras) {
    EXPECT_FLOAT_EQ(cam->seaSize, 55.0f);
    EXPECT_FLOAT_EQ(cam->parkingSize, 48.0f);
}

TEST_F(ParkingFixture, ParkingSlidesFromTheSeaViewOnRealTimeEvenWhilePaused) {
    // With game time stopped, a slide driven by scaled time would stay at its start and fail the
    // checks at half a second.
    Time::SetTimeScale(0.0f);
    cam->SetParkingCam(menu);
    EXPECT_FALSE(sea->gameObject().activeSelf());
    EXPECT_TRUE(cam->gameObject().activeSelf());
    EXPECT_EQ(cam->transform().position(), Vector3(200, 0, 240));   // the point's x and z, at sea level
    // The way from the sea camera to the parked view is about 344 units long, so the tolerance of
    // 6 allows for less than 2 % of it.
    EXPECT_NEAR(glm::distance(ParkedAt(), Vector3(0, 20, -40)), 0.0f, 6.0f);   // starts at the sea camera
    world.AdvanceSeconds(0.5);
    const Vector3 half = ParkedAt();
    // Halfway in time is halfway in everything: (0, 20, -40) and (200, 15, 240) meet at (100,
    // 17.5, 100), and the view sizes 55 and 48 at 51.5.
    EXPECT_NEAR(glm::distance(half, Vector3(100, 17.5f, 100)), 0.0f, 6.0f);
    EXPECT_NEAR(parked->fieldOfView, 51.5f, 0.3f);
    EXPECT_EQ(events, std::vector<std::string>{"fadein start"});
    // 1.05 seconds in all, just past the slide's end. The position is now compared exactly,
    // because a finished slide must rest on its target and not a frame short of it.
    world.AdvanceSeconds(0.55);
    EXPECT_EQ(events, (std::vector<std::string>{"fadein start", "fadein end"}));
    EXPECT_EQ(ParkedAt(), Vector3(200, 15, 240));
    EXPECT_FLOAT_EQ(parked->fieldOfView, 48.0f);
}

TEST_F(ParkingFixture, AnInnerSlideCutsTheParkingSlideShort) {
    cam->SetParkingCam(menu);
    world.AdvanceSeconds(0.3);
    const Vector3 cut = ParkedAt();
    cam->SlideToFlag();
    world.Advance(1);
    // One frame on, the camera is still near the point where it was cut off. Jumping to the parked
    // view first would put it about 240 units away.
    EXPECT_LT(glm::distance(ParkedAt(), cut), 10.0f);   // from wherever the camera was
    world.AdvanceSeconds(1.2);
    // The interrupted slide does not report its end: "fadein end" is missing, so a listener can't
    // count on a start being followed by its end.
    EXPECT_EQ(events, (std::vector<std::string>{"fadein start", "inner start", "inner end"}));
    EXPECT_EQ(ParkedAt(), island->flagCamera->transform().position());
    EXPECT_FLOAT_EQ(parked->fieldOfView, 30.0f);
    cam->SlideToTrader();
    world.AdvanceSeconds(1.1);
    EXPECT_EQ(ParkedAt(), island->traderCamera->transform().position());
    // The default view is the island's parking point again, not the place where the first slide
    // was cut short.
    cam->SlideToDefault();
    world.AdvanceSeconds(1.1);
    EXPECT_EQ(ParkedAt(), Vector3(200, 15, 240));
}

TEST_F(ParkingFixture, TheInstantTriggerJumpsOnceAndLeavingSlidesBackToSea) {
    // Must be set before SetParkingCam, which uses it up. The jump raises neither the start nor
    // the end event, so the log stays empty.
    cam->SetInstantCameraMoveTrigger();
    cam->SetParkingCam(menu);
    EXPECT_EQ(ParkedAt(), Vector3(200, 15, 240));
    EXPECT_TRUE(events.empty());
    cam->HideParkingCam();
    world.AdvanceSeconds(0.5);
    // Leaving keeps the controller active for the whole slide, as its camera is the one showing
    // the picture. The swap to the sea camera comes with the end, after about a second.
    EXPECT_TRUE(cam->gameObject().activeSelf());   // the sea camera takes over at the end
    EXPECT_FALSE(sea->gameObject().activeSelf());
    world.AdvanceSeconds(0.6);
    EXPECT_FALSE(cam->gameObject().activeSelf());
    EXPECT_TRUE(sea->gameObject().activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"fadeout start", "fadeout end"}));
    cam->SetParkingCam(menu);                      // the trigger was used up: this one slides
    EXPECT_EQ(events.back(), "fadein start");
}

TEST(ParkIslandMenuTest, OpensTheMarketOfTheIslandAndFallsBackToHome) {
    CargoResource rum("rum");
    CargoResourceList goods{"g", {{&rum, 10, 30}}};
    TestWorld world;
    auto players = testing::NewFaction(1);
    testing::MakeHub(players.get());
    IslandCapturable* home = testing::MakeIsland("i1", players.get(), {0, 0, 0});
    IslandCapturable* far = testing::MakeIsland("i5", players.get(), {900, 0, 0});
    far->resourcesList = &goods;
    far->IslandTitle = "island_i5";
    GameObject* root = GameObject::Create("IslandMenu");
    GameObject* window = GameObject::CreateInactive("Window", &root->transform());
    ShopInterface* shop = GameObject::Create("Market", &window->transform())->AddComponent<ShopInterface>();
    Text* title = GameObject::Create("Title", &window->transform())->AddComponent<Text>();
    Text* timer = GameObject::Create("Timer", &window->transform())->AddComponent<Text>();
    auto* menu = root->AddComponent<ParkIslandMenu>([&](ParkIslandMenu& m) {
        m.shopInterface = shop;
        m.islandTitle = title;
        m.textTimer = timer;
        m.menuObject = window;
    });
    std::vector<std::string> events;
    // Asks the menu for its island while the event is being raised, so the log also proves that
    // the new island is set before the listeners hear of it.
    menu->onShowParking.Subscribe([&] { events.push_back("show " + menu->GetIsland()->id); });
    menu->onShowLastIslandParking.Subscribe([&] { events.push_back("last"); });
    menu->onHideParking.Subscribe([&] { events.push_back("hide"); });

    menu->ParkToLastVisitedIsland();                 // nowhere visited yet: home
    EXPECT_EQ(menu->GetIsland(), home);
    EXPECT_TRUE(menu->isShown());
    // The delayed call leaves the present island in place until the next frame, hence the check on
    // both sides of Advance.
    menu->ShowParkIslandMenuDelayed(far);
    EXPECT_EQ(menu->GetIsland(), home);
    world.Advance(1);
    EXPECT_EQ(menu->GetIsland(), far);
    EXPECT_EQ(menu->lastVisitedIsland.get(), far);
    EXPECT_EQ(title->text, Texts::Get("island_i5"));
    // Opening hands the shop the island's own goods and a counter maker. The counter works on the
    // stock of that island, with a key built from the island's and the resource's ids, and not on
    // the player's cargo.
    ASSERT_EQ(shop->resourcesList, &goods);
    auto counter = shop->fnItemsCount(goods.resources[0]);
    auto* island = dynamic_cast<CargoResourceCounterIsland*>(counter.get());
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->StockKey(), "icv_i5_rum");
    EXPECT_FALSE(timer->text.empty());
    menu->HideParking();
    menu->ParkToLastVisitedIsland();
    EXPECT_EQ(menu->GetIsland(), far);
    // Going back to the last island raises "last" before "show", while the delayed call raises
    // "show" alone. The second return leads to i5 through the reference kept in memory, although
    // the stored id is still i1.
    EXPECT_EQ(events, (std::vector<std::string>{"last", "show i1", "show i5", "hide", "last", "show i5"}));
    EXPECT_EQ(menu->GetLastVisitedIslandId(), "i1");   // stored, read only
}

TEST(IslandParkingButtonTest, EasesTowardsTheIslandAndStaysPutOffScreen) {
    TestWorld world;
    Screen::SetSize(1280, 720);
    auto own = testing::NewFaction(0);
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 10, -100});
    Camera* camera = camObj->AddComponent<Camera>();
    Canvas* canvas = UiFactory::MakeCanvas("HUD");
    RectTransform* layer = UiFactory::Element(&canvas->transform(), "Popups", UiAnchors::Stretch(), {0, 0});
    GameObject* hubObj = GameObject::CreateInactive("Hub");
    // The hub is filled in while its object is inactive, so the faction and the popup layer are in
    // place when it wakes.
    hubObj->AddComponent<SceneInfo>([&](SceneInfo& h) {
        h.playersFaction = own.get();
        h._level2DHolder = &layer->gameObject();
    });
    hubObj->SetActive(true);
    RectTransform* button = UiFactory::Element(&layer->transform(), "Park", UiAnchors::Center(), {100, 50});
    button->gameObject().SetActive(false);
    // The follower sits on an object of its own, which stays active while the button that it shows
    // and hides is inactive.
    auto* follower = GameObject::Create("Follower")->AddComponent<IslandParkingButton>(
        [&](IslandParkingButton& b) { b.button = &button->gameObject(); });
    IslandCapturable* island = testing::MakeIsland("a", own.get(), {30, 0, 60});
    SceneInfo::OnParkingZoneEnter(island);
    EXPECT_TRUE(button->gameObject().activeSelf());
    const Vector3 sp = camera->WorldToScreenPoint(island->GetParkButtonPosition());
    // The button is anchored at the layer's centre, so the goal is the screen point less half of
    // 1280 x 720.
    const Vector2 goal(sp.x - 640.0f, sp.y - 360.0f);
    world.Advance(1);
    Vector3 p = button->transform().localPosition();
    // Each frame covers a fifth of the remaining way from the centre: 0.2 after the first, then
    // 0.2 + 0.8 * 0.2 = 0.36 after the second.
    EXPECT_NEAR(p.x, goal.x * 0.2f, 0.01f);
    EXPECT_NEAR(p.y, goal.y * 0.2f, 0.01f);
    world.Advance(1);
    p = button->transform().localPosition();
    EXPECT_NEAR(p.x, goal.x * 0.36f, 0.01f);   // 20 % of what was left
    // Far outside the view to the side. The button keeps its last place instead of running to the
    // edge of the screen.
    island->transform().SetPosition({5000, 0, 60});
    world.Advance(3);
    EXPECT_EQ(button->transform().localPosition(), p);
    // A resized window: the limits follow it.
    EXPECT_EQ(follower->follow.borders, Vector2(640, 360));
    Screen::SetSize(1024, 768);
    world.Advance(1);
    EXPECT_NE(follower->follow.borders, Vector2(640, 360));
    // Compared with the layer's own size and not with 512 x 384, because the limits are in the
    // layer's units.
    EXPECT_EQ(follower->follow.borders, layer->size() * 0.5f);
    SceneInfo::OnParkingZoneExit(island);
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST(IslandParkZoneStateSwitcherTest, ShowsTheParkingMarkOnceTheIslandIsSetUp) {
    TestWorld world;
    auto pirates = testing::NewFaction(11);
    IslandCapturable* island = testing::MakeIsland("p", pirates.get(), {0, 0, 0});
    // Both objects start in the state opposite to the expected one, so the checks pass only if the
    // switcher has changed them.
    GameObject* attack = GameObject::Create("Attack");
    GameObject* mark = GameObject::CreateInactive("Mark");
    GameObject::Create("Zone")->AddComponent<IslandParkZoneStateSwitcher>([&](IslandParkZoneStateSwitcher& s) {
        s.island = island;
        s.stateAttackAvailable = attack;
        s.stateCaptured = mark;
    });
    world.Advance(1);
    EXPECT_TRUE(island->isInited());
    EXPECT_FALSE(attack->activeSelf());
    EXPECT_TRUE(mark->activeSelf());   // an enemy island can be parked at too
}

}  // namespace
}  // namespace gw
