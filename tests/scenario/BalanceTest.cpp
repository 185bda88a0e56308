// The balance of the game's first quarter of an hour, measured: a new player from an empty
// store hunts pirates round home with the fight autopilot and takes their loot, docks at
// home, sells the loot and buys upgrade steps by tapping the market's and the shipyard's
// buttons, waits in port for the repair, and then takes the nearest enemy island. It must
// all fit in 15 minutes of play. The shipped cost and loot tables are used as they are; no
// stored value is set. The figures of each phase are printed for the notes.
//
// The same player's first hour (every island of the first ring) is measured by hand:
//   gw_balance --gtest_also_run_disabled_tests --gtest_filter=*FirstRing*
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Input.h"
#include "game/GameSetup.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/economy/CargoKinds.h"
#include "game/islands/IslandCapturable.h"
#include "game/scenes/WorldContent.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

constexpr int kFps = 60;
constexpr double kBudget = 15.0 * 60.0;         // seconds of play, pauses in port included
constexpr double kHuntUntil = 8.0 * 60.0;         // the hunt ends by then at the latest
constexpr int kHuntGold = 110;                  // ... or once the purse and the hold are worth this

struct Balance : ::testing::Test {
    TestWorld world{1};
    int64_t frames = 0;
    double budget = kBudget;

    void SetUp() override {
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        ASSERT_TRUE(world.LoadScene("main"));
        Step(5);
    }
    double Played() const { return static_cast<double>(frames) / kFps; }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            world.Advance(1);
            ++frames;
        }
    }
    nlohmann::json State() { return ScriptRunner::StateLine(); }
    bool Dead() { return State()["dead"].get<bool>(); }
    int Gold() { return PlayersResources::gold().value(); }
    const IslandContent& Home() { return *WorldContent::FindIsland("i1"); }
    bool Tap(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        auto at = go && Hooks().screenPointOf ? Hooks().screenPointOf(*go) : std::nullopt;
        if (!at) return false;
        Input::QueuePointer({PointerEvent::Type::Down, 9, *at});
        Input::QueuePointer({PointerEvent::Type::Up, 9, *at});
        Step();
        return true;
    }
    // The row of a "print" line whose field has the value.
    static nlohmann::json RowOf(const std::string& printer, const char* field, const std::string& value) {
        for (const nlohmann::json& r : Hooks().printers[printer]())
            if (r[field] == value) return r;
        ADD_FAILURE() << "no " << printer << " row with " << field << " " << value;
        return {{"can_sell", false}, {"can_upgrade", false}, {"cost", nlohmann::json::array()}};
    }
    // The day's reward window greets a player: take what it offers, as a player does.
    void TakeRewardsOffered() {
        for (int i = 0; i < 4; ++i) {
            bool took = false;
            for (const char* w : {"DailyReward", "DailyBonus"})
                if (Tap(std::string("Windows/") + w + "/Box/Body/Take")) {
                    took = true;
                    Step(kFps);
                }
            if (!took) return;
        }
    }
    // After a sinking the player takes the way back to port and sails on from there.
    void ComeBackIfSunk() {
        if (!Dead()) return;
        Step(kFps);   // the death window opens
        ASSERT_TRUE(Tap("Windows/DeathPanel/Box/Body/Second"));
        Step(kFps);
    }
    // Runs an autopilot until it says it is done or the time runs out.
    template <typename F>
    void Autopilot(F&& step, double limit) {
        const double start = Played();
        while (Played() - start < limit && Played() < budget) {
            if (frames % 30 == 0 && !State()["windows"].empty()) {
                TakeRewardsOffered();   // a reward window opened on the way
                if (!State()["windows"].empty()) break;
            }
            if (Dead()) break;
            if (step(Played() - start)) break;
            Step();
        }
        if (Hooks().stopAutopilot) Hooks().stopAutopilot();
        Step();
    }
    void SailTo(float x, float z) {
        Autopilot([&](double t) { return !Hooks().sailTo || Hooks().sailTo(Vector2(x, z), t); }, 120.0);
    }
    void Fight(double seconds) {
        Autopilot([&](double t) { return !Hooks().fight || Hooks().fight(t); }, seconds);
    }
    // What the hold fetches at home, at the home market's prices.
    int HoldValueAtHome() {
        int value = 0;
        for (const ResourceInfo& g : Home().market.resources) value += g.resource->count() * g.costSell();
        return value;
    }

    // The hunt: back and forth across home between the islands of the first ring, clear of
    // their zones; pirates come out once the ship has sailed a fair way.
    void Hunt(double until, int worth) {
        const float ring = 420.0f;
        const float bearings[] = {25, 207, 91, 272, 151, 335};   // degrees, between the first ring's islands
        for (int lap = 0; Played() < until && Gold() + HoldValueAtHome() < worth; ++lap) {
            const float a = bearings[lap % 6] * Mathf::Deg2Rad;
            SailTo(Home().pos.x + ring * std::cos(a), Home().pos.y + ring * std::sin(a));
            Fight(75.0);
            ComeBackIfSunk();
        }
    }
    // Home: round the island at a safe distance, a sixth of a turn at a time, to the
    // mooring's sea side, and dock.
    void DockAtHome() {
        const IslandContent& home = Home();
        const Vector2 moor = home.pos + home.parking;
        const Vector2 out = glm::normalize(home.parking);
        const float moorBearing = std::atan2(out.y, out.x);
        auto atMooring = [&] {
            Vector3 p = SceneInfo::player()->transform().position();
            return Hooks().parkButton() && glm::distance(Vector2(p.x, p.z), moor) < 25.0f;
        };
        for (int attempt = 0; attempt < 3 && !atMooring(); ++attempt) {
            for (int leg = 0; leg < 6; ++leg) {
                Vector3 p = SceneInfo::player()->transform().position();
                float bearing = std::atan2(p.z - home.pos.y, p.x - home.pos.x);
                float delta = std::remainder(moorBearing - bearing, 2.0f * Mathf::PI);
                if (std::fabs(delta) < Mathf::PI / 4.0f) break;
                bearing += std::clamp(delta, -Mathf::PI / 3.0f, Mathf::PI / 3.0f);
                const float r = home.radius + 70.0f;
                SailTo(home.pos.x + r * std::cos(bearing), home.pos.y + r * std::sin(bearing));
            }
            SailTo(moor.x + out.x * 40.0f, moor.y + out.y * 40.0f);
            SailTo(moor.x, moor.y);
            ComeBackIfSunk();   // a sunk ship comes back at home's mooring
            Step(10);
        }
        ASSERT_TRUE(atMooring()) << "not at the mooring: " << State().dump();
        ASSERT_TRUE(Tap("HUD/ParkLayer/ParkButton"));
        Step(kFps);
        ASSERT_EQ(State()["parked"], "i1");
    }
    // The market: every unit the island buys, one press each. Returns the units sold.
    int SellAll() {
        const int gold = Gold(), hold = HoldValueAtHome();
        int sold = 0;
        EXPECT_TRUE(Tap("Windows/IslandMenu/Box/Body/Buttons/Market"));
        Step(kFps);
        for (const ResourceInfo& g : Home().market.resources)
            for (nlohmann::json row = RowOf("market", "id", g.resource->id); row["can_sell"].get<bool>();
                 row = RowOf("market", "id", g.resource->id)) {
                EXPECT_TRUE(Tap(row["path"].get<std::string>() + "/Sell"));
                ++sold;
            }
        EXPECT_EQ(HoldValueAtHome(), 0) << "the hold is sold";
        EXPECT_EQ(Gold(), gold + hold) << "every unit fetched its price";
        EXPECT_TRUE(Tap("Windows/MarketWindow/Box/Close"));
        Step(kFps);
        return sold;
    }
    // Whether the player can pay a shipyard row's next step (gold and cargo).
    bool CanPay(const nlohmann::json& row) {
        if (row["cost"].empty()) return false;
        for (const nlohmann::json& c : row["cost"]) {
            const std::string icon = c["icon"];
            const int amount = c["amount"];
            if (icon == "icon_gold") {
                if (Gold() < amount) return false;
                continue;
            }
            for (CargoResource* k : CargoKinds::All())
                if (k->icon == icon && k->count() < amount) return false;
        }
        return true;
    }
    // The shipyard: the hull, cannons and sails a level each in turn while the purse lasts
    // (the others may be one level ahead of the hull at most). Returns the steps bought.
    int BuyUpgrades() {
        EXPECT_TRUE(Tap("Windows/IslandMenu/Box/Body/Buttons/Shipyard"));
        Step(kFps);
        int bought = 0;
        const std::pair<const char*, const char*> order[] = {{"hull", "hull"}, {"cnns", "cannons"}, {"sail", "sails"}};
        for (bool more = true; more;) {
            more = false;
            for (const auto& [param, level] : order)
                for (nlohmann::json row = RowOf("ship", "param", param); row["can_upgrade"].get<bool>() && CanPay(row);
                     row = RowOf("ship", "param", param)) {
                    const int steps = row["steps"], gold = Gold();
                    int price = 0;
                    for (const nlohmann::json& c : row["cost"])
                        if (c["icon"] == "icon_gold") price = c["amount"];
                    EXPECT_TRUE(Tap(row["path"].get<std::string>() + "/Upgrade"));
                    EXPECT_EQ(State()["levels"][level], steps + 1);
                    EXPECT_EQ(Gold(), gold - price) << "a step is paid once";
                    ++bought;
                    more = true;
                    if (steps % 5 == 4) break;   // a level each, in turn
                }
        }
        EXPECT_TRUE(Tap("Windows/ShipWindow/Box/Close"));
        Step(kFps);
        return bought;
    }
    // In port until the ship is whole again, then out to sea.
    void RepairAndSail() {
        while (State()["hp"].get<float>() < State()["hp_max"].get<float>() - 0.5f && Played() < budget) Step(kFps / 2);
        ASSERT_TRUE(Tap("Windows/IslandMenu/Box/Body/Buttons/SetSail"));
        Step(2 * kFps);
        EXPECT_EQ(State()["parked"], nullptr);
    }
    // Into an island's zone on the side facing home, and fight for it until it is taken.
    bool Capture(const IslandContent& target) {
        IslandCapturable* island = IslandCapturable::GetIslandById(target.id);
        const Vector2 toHome = glm::normalize(Home().pos - target.pos);
        const Vector2 entry = target.pos + toHome * (target.zoneRadius - 25.0f);
        while (!island->IsCaptured() && Played() < budget) {
            SailTo(entry.x, entry.y);
            Fight(60.0);
            ComeBackIfSunk();
        }
        return island->IsCaptured();
    }
    // The enemy island nearest to a point, among those not held.
    const IslandContent* NearestEnemyIsland(Vector2 from, int maxSkill = 100) {
        const IslandContent* best = nullptr;
        for (const IslandContent& i : WorldContent::Get().islands) {
            if (IslandCapturable::GetIslandById(i.id)->IsCaptured() || i.shipsSkill > maxSkill) continue;
            if (!best || glm::distance(i.pos, from) < glm::distance(best->pos, from)) best = &i;
        }
        return best;
    }
};

TEST_F(Balance, ANewPlayerTakesTheNearestEnemyIslandWithinFifteenMinutes) {
    const IslandContent* target = NearestEnemyIsland(WorldContent::Get().startPos);
    ASSERT_NE(target, nullptr);

    Hunt(kHuntUntil, kHuntGold);
    const double huntEnd = Played();
    const int sunk = Stats().shipsSunk, deaths = Stats().deaths;
    const int goldHunted = Gold(), holdValue = HoldValueAtHome();
    const nlohmann::json hold = State()["cargo"];
    EXPECT_GT(goldHunted + holdValue, 0) << "the hunt took no loot";

    DockAtHome();
    if (HasFatalFailure()) return;
    const int sold = SellAll();
    const int goldAfterSale = Gold();
    const int bought = BuyUpgrades();
    const nlohmann::json levels = State()["levels"];
    EXPECT_GE(bought, 1) << "the loot of the hunt buys no upgrade: " << levels.dump();
    RepairAndSail();
    const double portEnd = Played();

    EXPECT_TRUE(Capture(*target)) << target->id << " still stands after " << Played() << " s";
    const double captured = Played();
    EXPECT_LE(captured, kBudget);
    std::printf("balance: hunt %.0f s (%d ships sunk, %d deaths, %d gold, hold %s worth %d), port until %.0f s (%d units "
                "sold, %d gold, %d steps bought, levels %s), %s taken at %.0f s of play\n",
                huntEnd, sunk, deaths, goldHunted, hold.dump().c_str(), holdValue, portEnd, sold, goldAfterSale, bought,
                levels.dump().c_str(), target->id.c_str(), captured);
}

// A measurement, run by hand: the same player takes every island of the first ring (the six
// nearest home), going home between captures to sell, upgrade and repair.
TEST_F(Balance, DISABLED_TheFirstRingWithinAnHour) {
    budget = 120.0 * 60.0;
    std::vector<const IslandContent*> ring;
    for (const IslandContent& i : WorldContent::Get().islands)
        if (!i.capturedByDefault) ring.push_back(&i);
    std::sort(ring.begin(), ring.end(), [&](const IslandContent* a, const IslandContent* b) {
        return glm::length(a->pos - Home().pos) < glm::length(b->pos - Home().pos);
    });
    ring.resize(6);
    int taken = 0;
    while (taken < 6 && Played() < budget) {
        Hunt(Played() + 3.0 * 60.0, Gold() + HoldValueAtHome() + 400);
        DockAtHome();
        if (HasFatalFailure()) return;
        SellAll();
        BuyUpgrades();
        RepairAndSail();
        const IslandContent* next = nullptr;
        for (const IslandContent* i : ring)
            if (!IslandCapturable::GetIslandById(i->id)->IsCaptured() &&
                (!next || glm::distance(i->pos, Home().pos) < glm::distance(next->pos, Home().pos)))
                next = i;
        if (!next) break;
        Capture(*next);
        taken = 0;
        for (const IslandContent* i : ring) taken += IslandCapturable::GetIslandById(i->id)->IsCaptured() ? 1 : 0;
        std::printf("first ring: %s %s at %.0f s (%d of 6 held), levels %s, %d sunk, %d deaths\n", next->id.c_str(),
                    IslandCapturable::GetIslandById(next->id)->IsCaptured() ? "taken" : "still stands", Played(), taken,
                    State()["levels"].dump().c_str(), Stats().shipsSunk, Stats().deaths);
    }
    EXPECT_EQ(taken, 6);
}

}  // namespace
}  // namespace gw
