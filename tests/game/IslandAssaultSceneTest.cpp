// The island assault end to end, headless, from the shipped content: at sea the nearest
// enemy island offers its assault; its button leads through the curtain to "island_01",
// where the fight autopilot sinks the defence; the win is stored and the way back reloads
// the sea with everything stored as it was left (but the loot of the battle), and the win
// takes the island there: captured, counted, its reward offered and paid once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Input.h"
#include "engine/device/Device.h"
#include "engine/services/Analytics.h"
#include "engine/scene/GameObject.h"
#include "game/GameSetup.h"
#include "game/ai/PlayersDefenders.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/islands/IslandBattleSettings.h"
#include "game/islands/IslandCaptureRewardWindow.h"
#include "game/scenes/AssaultContent.h"
#include "game/scenes/WorldContent.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/TransitionEffect.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// The analytics events by name, as "event <name>".
class EventNames : public IAnalyticsService {
public:
    explicit EventNames(std::vector<std::string>* out) : out_(out) {}
    void SendScreen(const std::string&) override {}
    void SendEvent(const std::string& category, const std::string&, const std::string*, const int64_t*) override {
        out_->push_back("event " + category);
    }

private:
    std::vector<std::string>* out_;
};

struct IslandAssaultScene : ::testing::Test {
    TestWorld world{11};
    std::vector<std::string> sent;
    void SetUp() override {
        Analytics::SetService(std::make_unique<EventNames>(&sent));
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        Device::SetLocalClock([] { return int64_t{20000} * 86400 + 12 * 3600; });
        world.store().SetInt("isStartSceneShowed", 1);
        world.store().SetInt("dailyTimer", 2147483647);   // the daily reward would open its window
        for (const char* k : {"pp_hull", "pp_cannons", "pp_cntrls"}) world.store().SetInt(k, 75);
        world.store().SetInt("pp_sails", 50);
        world.store().SetInt("hlp_count", 1);
    }
    std::string Scene() { return SceneManager::GetActiveScene().name(); }
    bool Covered() {
        TransitionEffect* t = TransitionEffect::instance();
        return t && t->IsRunning();
    }
    // Frames until the condition holds; false when the time ran out.
    template <typename F>
    bool Until(double seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            world.Advance(1);
        }
        return done();
    }
    void Tap(GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto at = Hooks().screenPointOf(*go);
        ASSERT_TRUE(at);
        Input::QueuePointer({PointerEvent::Type::Down, 9, *at});
        Input::QueuePointer({PointerEvent::Type::Up, 9, *at});
        world.Advance(1);
    }
    // What the sea keeps in the store, but for the battle's own marks and its loot.
    std::map<std::string, int> Kept() {
        std::map<std::string, int> out;
        for (const std::string& k : world.store().Keys()) {
            // Gold, the assault's flag and the reward owed are checked on their own.
            if (k.rfind("res_", 0) == 0 || k.rfind("island_a_", 0) == 0 || k == "capture_reward") continue;
            out[k] = world.store().GetInt(k, -12345);
        }
        return out;
    }
};

TEST_F(IslandAssaultScene, AttackFromTheSeaWinAndComeBackWithTheStoredStateIntact) {
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(5);
    // The nearest island not held, and a point of its attack ring outside its capture zone.
    const WorldContent& w = WorldContent::Get();
    const IslandContent* target = nullptr;
    for (const IslandContent& c : w.islands)
        if (!c.capturedByDefault && (!target || glm::length(c.pos - w.startPos) < glm::length(target->pos - w.startPos)))
            target = &c;
    ASSERT_NE(target, nullptr);
    const Vector2 away = glm::normalize(w.startPos - target->pos);
    const Vector2 at = target->pos + away * (target->zoneRadius + AssaultContent::Get().attackZoneExtra * 0.5f);
    SceneInfo::TeleportPlayer(Vector3(at.x, 0, at.y), Quat::Euler(0, Vec::Yaw(Vector3(-away.x, 0, -away.y)), 0));
    SceneInfo::StoreVariables();
    GameObject* button = nullptr;
    ASSERT_TRUE(Until(2.0, [&] {
        button = GameObject::Find("HUD/Popups/AttackButton");
        return button && button->activeInHierarchy();
    })) << "the island offers its assault in the attack ring";
    const std::map<std::string, int> before = Kept();
    const int held = ScriptRunner::StateLine()["islands_held"].get<int>();
    const int shipX = world.store().GetInt("sv_posX", 0), shipZ = world.store().GetInt("sv_posZ", 0);

    Tap(button);
    ASSERT_TRUE(Until(3.0, [&] { return Scene() == "island_01" && !Covered(); })) << "through the curtain to the assault";
    EXPECT_EQ(IslandBattleSettings::islandId(), target->id);
    EXPECT_EQ(IslandBattleSettings::defendersSkill(), target->shipsSkill);
    nlohmann::json s = ScriptRunner::StateLine();
    EXPECT_GT(s["enemies_alive"].get<int>(), 0);
    EXPECT_EQ(s["escorts"].size(), 1u) << "the escort came along";

    PopupWindow* won = nullptr;
    ASSERT_TRUE(Until(120.0, [&] {
        if (!won)
            if (GameObject* g = GameObject::Find("Windows/AssaultWon")) won = g->GetComponent<PopupWindow>();
        if (won && won->IsOpen()) return true;
        Hooks().fight(0.0);
        return false;
    })) << "the fight autopilot sinks the island's defence; state " << ScriptRunner::StateLine().dump();
    EXPECT_EQ(world.store().GetInt("island_a_" + target->id, 0), 1) << "the win is stored";

    world.AdvanceSeconds(0.6);
    sent.clear();
    Tap(GameObject::Find("Windows/AssaultWon/Box/Body/BackToSea"));
    ASSERT_TRUE(Until(3.0, [&] { return Scene() == "main" && !Covered(); })) << "back through the curtain";
    world.Advance(5);
    // The win takes the island at sea as sinking its defence there would have.
    std::map<std::string, int> after = before;
    after["island_" + target->id] = 1;
    EXPECT_EQ(Kept(), after) << "the sea comes back as it was stored, with the island taken and its reward owed";
    EXPECT_EQ(world.store().GetString("capture_reward", ""), target->id);
    EXPECT_EQ(world.store().GetInt("island_a_" + target->id, -1), 0) << "the win is taken once";
    nlohmann::json sea = ScriptRunner::StateLine();
    EXPECT_EQ(sea["islands_held"].get<int>(), held + 1);
    EXPECT_EQ(sea["windows"], nlohmann::json::array({"CaptureReward"}));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), fmt::format("event island_{0}", held + 1)), 1) << ::testing::PrintToString(sent);
    const Vector3 ship = SceneInfo::player()->transform().position();
    EXPECT_NEAR(ship.x, static_cast<float>(shipX), 1.0f);
    EXPECT_NEAR(ship.z, static_cast<float>(shipZ), 1.0f);
    EXPECT_EQ(ScriptRunner::StateLine()["escorts"].size(), 1u);

    // The reward pays once: taking it adds its gold, and the sea loaded again offers nothing.
    auto* reward = GameObject::Find("Windows/CaptureReward")->GetComponent<IslandCaptureRewardWindow>();
    ASSERT_NE(reward, nullptr);
    const int gold = world.store().GetInt("res_gold", 0), due = reward->totalGold;
    EXPECT_GT(due, 0);
    reward->RecieveReward(1);
    reward->RecieveReward(1);
    EXPECT_EQ(world.store().GetInt("res_gold", 0), gold + due);
    EXPECT_EQ(world.store().GetString("capture_reward", "-"), "") << "paid: owed no more";
    world.AdvanceSeconds(0.6);
    EXPECT_FALSE(ScriptRunner::StateLine()["paused"].get<bool>()) << "the window taken, the sea goes on";
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(5);
    EXPECT_EQ(ScriptRunner::StateLine()["windows"], nlohmann::json::array());
    EXPECT_EQ(ScriptRunner::StateLine()["islands_held"].get<int>(), held + 1);
    EXPECT_EQ(world.store().GetInt("res_gold", 0), gold + due);
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// Started directly, the assault takes the island handed to it last, or the nearest one not held;
// a retreat and a sinking both store the flag false and lead back to the sea.
TEST_F(IslandAssaultScene, StartedDirectlyRetreatOrSinkingLosesAndReturns) {
    const WorldContent& w = WorldContent::Get();
    for (const char* how : {"retreat", "sunk"}) {
        SCOPED_TRACE(how);
        const bool retreat = std::string(how) == "retreat";
        // The first case names no island (the nearest one not held is taken); the second names one.
        const std::string named = retreat ? std::string("tst") : w.islands.back().id;
        IslandBattleSettings::SetIslandId(named);
        IslandBattleSettings::SetDefendersSkill(3);
        ASSERT_TRUE(world.LoadScene("island_01"));
        world.Advance(5);
        const std::string id = IslandBattleSettings::islandId();
        Transform* band = GameObject::Find("HUD")->transform().Find("TopStack/IslandName");
        ASSERT_NE(band, nullptr);
        EXPECT_FALSE(band->gameObject().activeSelf()) << "the assault panel names the island; no second band over it";
        if (retreat) {
            EXPECT_NE(id, "tst") << "an island of the world is taken";
            EXPECT_EQ(world.store().GetInt("island_" + id, 0), 0) << "one the player does not hold";
        } else {
            EXPECT_EQ(id, named);
            EXPECT_EQ(IslandBattleSettings::defendersSkill(), 3) << "the skill handed over";
        }
        world.store().SetInt("island_a_" + id, 1);   // won before: this battle's end overwrites it
        if (retreat) {
            Tap(GameObject::Find("HUD/Retreat"));
            world.AdvanceSeconds(0.6);
            Tap(GameObject::Find("Windows/AssaultLeave/Box/Body/Leave"));
        } else {
            SceneInfo::player()->GetComponent<DamageReciever>()->RecieveDamage(1e6f, true);
            world.AdvanceSeconds(0.6);
            EXPECT_EQ(ScriptRunner::StateLine()["windows"], nlohmann::json::array({"AssaultLost"}));
            Tap(GameObject::Find("Windows/AssaultLost/Box/Body/BackToSea"));
        }
        EXPECT_EQ(world.store().GetInt("island_a_" + id, -1), 0) << "the flag is stored false";
        ASSERT_TRUE(Until(3.0, [&] { return Scene() == "main" && !Covered(); }));
        EXPECT_FALSE(ScriptRunner::StateLine()["paused"].get<bool>());
    }
}

}  // namespace
}  // namespace gw
