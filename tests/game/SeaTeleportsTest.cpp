// The shipped sea, headless: a player at a sea gate opens its map, watches the sponsor's card
// and arrives at home's gate; docks and upgrades; asks to quit and follows the rate and privacy
// links. Analytics records the session and the opener is a recorder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Input.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/services/Analytics.h"
#include "engine/services/OfflineAds.h"
#include "game/GameSetup.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/islands/IslandCapturable.h"
#include "game/maps/MinimapDisplayableTeleport.h"
#include "game/maps/MinimapMarker.h"
#include "game/ship/Ship.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

class Recorder : public IAnalyticsService {
public:
    explicit Recorder(std::vector<std::string>* out) : out_(out) {}
    void SendScreen(const std::string& name) override { out_->push_back("screen " + name); }
    void SendEvent(const std::string& category, const std::string& action, const std::string*, const int64_t*) override {
        out_->push_back("event " + category + " " + action);
    }

private:
    std::vector<std::string>* out_;
};

struct SeaTeleports : ::testing::Test {
    TestWorld world{7};
    std::vector<std::string> reports, opened;

    void SetUp() override {
        MemoryStore& s = world.store();
        s.SetInt("isStartSceneShowed", 1);
        s.SetInt("dailyTimer", 2147483647);   // no daily reward window in the way
        // The ship waits in the gate by Saltmarsh Key (i2), having sailed there from home.
        s.SetInt("sv_posX", 320);
        s.SetInt("sv_posY", 0);
        s.SetInt("sv_posZ", -34);
        s.SetInt("sv_rotX", 0);
        s.SetInt("sv_rotY", 0);
        s.SetInt("sv_rotZ", 0);
        s.SetInt("vi_i1", 1);   // home, where every game starts
        s.SetInt("vi_i2", 1);
        s.SetInt("pp_hull", 4);   // one step short of hull level 1
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        Analytics::SetService(std::make_unique<Recorder>(&reports));
        Device::SetOpenHandler([this](const std::string& u) {
            opened.push_back(u);
            return true;
        });
        ASSERT_TRUE(world.LoadScene("main"));
        OfflineAds()->settings().countdownSeconds = 1.5;   // the shipped card is 5 s
        world.Advance(5);
    }
    nlohmann::json State() { return ScriptRunner::StateLine(); }
    void Tap(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        auto at = Hooks().screenPointOf(*go);
        ASSERT_TRUE(at) << path;
        Input::QueuePointer({PointerEvent::Type::Down, 9, *at});
        Input::QueuePointer({PointerEvent::Type::Up, 9, *at});
        world.Advance(1);
    }
    void Back() {
        Input::QueueKey(Key::Escape, true);
        world.Advance(1);
        Input::QueueKey(Key::Escape, false);
        world.Advance(30);
    }
};

TEST_F(SeaTeleports, FromAGateToHomeThenPortTheLinksAndTheQuitQuestion) {
    // The ship is in the gate's zone: the gate is visited and its button is up.
    EXPECT_EQ(State()["teleport"], "t2");
    EXPECT_EQ(world.store().GetInt("tp_t2", 0), 1);
    const nlohmann::json zones = Hooks().ZonesLine();
    int gates = 0;
    for (const auto& z : zones) gates += z["kind"] == "teleport" ? 1 : 0;
    EXPECT_EQ(gates, 20);

    Tap("HUD/TeleportLayer/TeleportButton");
    world.Advance(40);
    EXPECT_EQ(State()["windows"], nlohmann::json::array({"TeleportMap"}));
    EXPECT_TRUE(State()["paused"].get<bool>());
    ASSERT_NE(GameObject::Find("Windows/TeleportMap/Box/Body/View/Content/Markers/Island_i1"), nullptr);
    EXPECT_EQ(GameObject::Find("Windows/TeleportMap/Box/Body/View/Content/Markers/Teleport_t3"), nullptr)
        << "the gate of an island never seen is not on the map";

    // Home's gate is open from the start: the curtain, the sponsor's card, the arrival.
    Tap("Windows/TeleportMap/Box/Body/View/Content/Markers/Teleport_t1");
    bool card = false;
    for (int i = 0; i < 240 && !card; ++i) {
        world.Advance(1);
        card = State()["ad"] == "card";
    }
    ASSERT_TRUE(card);
    EXPECT_EQ(State()["windows"], nlohmann::json::array({"TeleportMap"}));
    world.AdvanceSeconds(3.0);
    const nlohmann::json s = State();
    EXPECT_EQ(s["ad"], nullptr);
    EXPECT_TRUE(s["windows"].empty());
    EXPECT_FALSE(s["paused"].get<bool>());
    EXPECT_NEAR(s["pos"][0].get<float>(), 108.6f, 1.0f);
    EXPECT_NEAR(s["pos"][2].get<float>(), -137.2f, 1.0f);
    EXPECT_EQ(s["teleport"], "t1");

    // Dock at home and buy the step that makes hull level 1; set sail again.
    PlayersResources::gold().SetValue(5000);
    SceneInfo::player()->GetComponent<Ship>()->TeleportToIsland(IslandCapturable::GetIslandById("i1"));
    world.Advance(10);
    Tap("HUD/ParkLayer/ParkButton");
    world.Advance(40);
    Tap("Windows/IslandMenu/Box/Body/Buttons/Shipyard");
    world.Advance(40);
    Tap("Windows/ShipWindow/Box/Body/Rows/Hull/Upgrade");
    EXPECT_EQ(State()["levels"]["hull"], 5);
    Back();
    Back();
    world.Advance(60);
    EXPECT_EQ(State()["parked"], nullptr);

    // The pause window: rate and privacy open their pages; Quit asks, Stay stays.
    Back();
    EXPECT_EQ(State()["windows"], nlohmann::json::array({"PausePanel"}));
    Tap("Windows/PausePanel/Box/Body/Links/Rate");
    Tap("Windows/PausePanel/Box/Body/Links/Privacy");
    Tap("Windows/PausePanel/Box/Body/Links/Terms");
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.tarnhollow.gullwake",
                                                "https://gullwake.example/privacy", "https://gullwake.example/terms"}));
    Tap("Windows/PausePanel/Box/Body/Quit");
    world.Advance(40);
    EXPECT_EQ(State()["windows"], nlohmann::json::array({"PausePanel", "QuitDialog"}));
    Tap("Windows/QuitDialog/Box/Body/No");
    world.Advance(40);
    EXPECT_EQ(State()["windows"], nlohmann::json::array({"PausePanel"}));

    EXPECT_EQ(reports, (std::vector<std::string>{"screen Main", "screen Parked", "event upgrade_hull_1 fire",
                                                 "screen GoToSea"}));
}

// The shipped sea with every island explored and every gate sailed through, the ship in home's gate.
void LoadKnownSea(TestWorld& world) {
    MemoryStore& s = world.store();
    s.SetInt("isStartSceneShowed", 1);
    s.SetInt("dailyTimer", 2147483647);
    for (int i = 1; i <= 24; ++i) s.SetInt("vi_i" + std::to_string(i), 1);
    for (int i = 1; i <= 24; ++i) s.SetInt("tp_t" + std::to_string(i), 1);
    s.SetInt("sv_posX", 108);
    s.SetInt("sv_posY", 0);
    s.SetInt("sv_posZ", -137);
    std::string error;
    RegisterGame();
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(5);
}

// On the gate map no gate lies on an island's name band or its stars, so each name can be read
// and each gate tapped whole.
TEST(SeaTeleportMap, NoGateCoversAnIslandsName) {
    TestWorld world{7};
    LoadKnownSea(world);
    if (HasFatalFailure()) return;
    GameObject* button = GameObject::Find("HUD/TeleportLayer/TeleportButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Button>()->Click();
    world.AdvanceSeconds(1.0);
    GameObject* markers = GameObject::Find("Windows/TeleportMap/Box/Body/View/Content/Markers");
    ASSERT_NE(markers, nullptr);
    auto rectOf = [](GameObject& g) {
        Vector3 c[4];
        g.GetComponent<RectTransform>()->GetWorldCorners(c);
        return Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
    };
    std::vector<std::pair<std::string, Rect>> gates, labels;
    for (Transform* c : markers->transform().children()) {
        GameObject& m = c->gameObject();
        if (m.name.rfind("Teleport_", 0) == 0) gates.emplace_back(m.name, rectOf(m));
        for (const char* part : {"Title", "Stars"})
            if (Transform* t = c->Find(part); t && t->gameObject().activeInHierarchy())
                labels.emplace_back(m.name + "/" + part, rectOf(t->gameObject()));
    }
    EXPECT_GE(gates.size(), 20u);
    EXPECT_GE(labels.size(), 24u);
    for (const auto& [g, a] : gates)
        for (const auto& [l, b] : labels) {
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << g << " covers " << l;
        }
}

// The world map draws its sea gates before the islands, so a ring near an island never lies
// over the island's name.
TEST(SeaTeleportMap, TheWorldMapDrawsTheIslandsNamesOverTheGates) {
    TestWorld world{7};
    LoadKnownSea(world);
    if (HasFatalFailure()) return;
    GameObject::Find("HUD/Minimap")->GetComponent<Button>()->Click();
    world.AdvanceSeconds(1.0);
    GameObject* markers = GameObject::Find("Windows/WorldMap/Box/Body/View/Content/Markers");
    ASSERT_NE(markers, nullptr);
    int gates = 0, islands = 0;
    for (Transform* c : markers->transform().children()) {
        auto* m = c->gameObject().GetComponent<MinimapMarker>();
        GameObject* target = m ? m->target.get() : nullptr;
        if (!target) continue;
        if (target->GetComponent<MinimapDisplayableTeleport>()) {
            EXPECT_EQ(islands, 0) << c->gameObject().name << " is drawn after an island";
            ++gates;
        } else if (c->Find("Title")) {
            ++islands;
        }
    }
    EXPECT_GE(gates, 20);
    EXPECT_GE(islands, 24);
}

}  // namespace
}  // namespace gw
