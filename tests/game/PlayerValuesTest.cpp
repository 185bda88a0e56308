#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "game/core/IngameTime.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataValueBool.h"
#include "game/core/PlayerDataValueInt.h"
#include "game/core/PlayerDataValueString.h"
#include "game/core/PlayerDataValueVector3Int.h"
#include "game/core/PlayerSettings.h"
#include "game/core/PlayersResources.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptRunner.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/IslandCargoListTimer.h"
#include "support/TestWorld.h"

using namespace gw;

TEST(PlayerValues, BooleanReadsTrueOnlyForOne) {
    TestWorld world;
    // 2 tells a test for exactly 1 from a test for non-zero: it has to read as false.
    world.store().SetInt("fzrEnabled", 2);
    PlayerDataValueBool b("fzrEnabled");
    EXPECT_FALSE(b.value());
    b.SetValue(true);
    EXPECT_EQ(world.store().GetInt("fzrEnabled", 0), 1);
    EXPECT_FALSE(!b);
}

TEST(PlayerValues, AbsentKeyReadsDefaultAndIsNotWritten) {
    TestWorld world;
    PlayerDataValueInt v("sv_hp", -1);
    PlayerDataValueString s("lastVisitedIsland", "i1");
    EXPECT_EQ(v.value(), -1);
    EXPECT_EQ(s.value(), "i1");
    EXPECT_FALSE(world.store().HasKey("sv_hp"));
    EXPECT_EQ(world.store().writes, 0);
}

TEST(PlayerValues, EveryWriteStoresFlushesAndRaises) {
    TestWorld world;
    int changed = 0;
    std::vector<std::string> keys;
    PlayerData::onValueChanged().Subscribe([&](const std::string& k) { keys.push_back(k); });
    PlayerDataValueInt v("res_gold", 0, [&] { ++changed; });
    v.SetValue(5);
    v.SetValue(5);  // no test for an unchanged value
    EXPECT_EQ(world.store().writes, 2);
    EXPECT_EQ(world.store().flushes, 2);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(keys, (std::vector<std::string>{"res_gold", "res_gold"}));
}

TEST(PlayerValues, CachesAreIndependentPerObject) {
    TestWorld world;
    PlayerDataValueInt a("dailyTimer", 0), b("dailyTimer", 0);
    // This read has to come before the write through a. It fills b's cache with 0; a first read
    // afterwards would load 9.
    EXPECT_EQ(b.value(), 0);  // b loads now
    a.SetValue(9);
    EXPECT_EQ(b.value(), 0);  // b keeps its own cache
    EXPECT_EQ(world.store().GetInt("dailyTimer", 0), 9);
}

TEST(PlayerValues, VectorReadsEachComponentWithItsDefaultAndRoundsHalfToEven) {
    TestWorld world;
    world.store().SetInt("sv_posX", 4);
    world.store().SetInt("sv_posZ", 6);
    // The default is applied to each component by itself, so the missing y alone becomes
    // 2147483647 while x and z come from the store.
    PlayerDataValueVector3Int v("sv_pos", Vector3Int(2147483647));
    EXPECT_EQ(v.value(), Vector3Int(4, 2147483647, 6));
    int changed = 0;
    v.onChanged.Subscribe([&] { ++changed; });
    // The three keys are one transaction with one flush, announced once it is committed.
    std::vector<std::string> announced;
    PlayerData::onValueChanged().Subscribe([&](const std::string& k) {
        // Checked inside the listener: a listener that reads the store must find all three
        // components written, not a half-updated position.
        EXPECT_FALSE(world.store().inBatch()) << k;
        announced.push_back(k);
    });
    // Counted from here, so that the writes that prepared the store don't matter.
    int before = world.store().writes, flushes = world.store().flushes;
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2. Rounding them away from
    // zero would give 1, 2 and -3.
    v.AssignVec3(Vector3(0.5f, 1.5f, -2.5f));
    EXPECT_EQ(world.store().writes - before, 3);
    EXPECT_EQ(world.store().flushes - flushes, 1);
    EXPECT_EQ(world.store().batches, 1);
    EXPECT_EQ(announced, (std::vector<std::string>{"sv_posX", "sv_posY", "sv_posZ"}));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(world.store().GetInt("sv_posX", 9), 0);
    EXPECT_EQ(world.store().GetInt("sv_posY", 9), 2);
    EXPECT_EQ(world.store().GetInt("sv_posZ", 9), -2);
}

TEST(PlayerSettingsTest, StorageIntByType) {
    TestWorld world;
    EXPECT_EQ(PlayerSettings::GetStorageIntByType(PlayerSettings::PT_FLAG_DETAIL_COLOR)->paramName, "flag_detail_clr");
    EXPECT_EQ(PlayerSettings::GetStorageIntByType(PlayerSettings::PT_FLAG_DETAIL_COLOR)->defaultValue, 1);
    EXPECT_EQ(PlayerSettings::GetStorageIntByType(20)->paramName, "pp_hull");
    EXPECT_EQ(PlayerSettings::GetStorageIntByType(52)->paramName, "sclr_hull2");
    // An unknown type gives null and no fallback value, so callers have to check the result before
    // using it.
    for (int none : {32, 255, 5, 99, -1}) EXPECT_EQ(PlayerSettings::GetStorageIntByType(none), nullptr) << none;
}

TEST(PlayersResourcesTest, ListsAndGold) {
    TestWorld world;
    CargoResource fish("fish"), rum("rum");
    fish.Inc(3);
    std::vector<ResourceValue> empty;
    // An empty list counts as "every" but not as "any". A missing list fails both, so null is not
    // treated as a list without demands.
    EXPECT_TRUE(PlayersResources::HaveEveryItem(&empty));
    EXPECT_FALSE(PlayersResources::HaveAnyItem(&empty));
    EXPECT_FALSE(PlayersResources::HaveEveryItem(nullptr));
    EXPECT_FALSE(PlayersResources::HaveAnyItem(nullptr));
    std::vector<ResourceValue> both{{&fish, 2}, {&rum, 1}};
    EXPECT_FALSE(PlayersResources::HaveEveryItem(&both));
    EXPECT_TRUE(PlayersResources::HaveAnyItem(&both));
    // Null means gold to Add below, but Have refuses it even for an amount of 0.
    EXPECT_FALSE(PlayersResources::Have(nullptr, 0));

    world.store().SetInt("res_gold", 100);
    PlayersResources::Add(nullptr, 50);
    EXPECT_EQ(world.store().GetInt("res_gold", 0), 150);
    int batches = world.store().batches;
    PlayersResources::AddResources(&both);
    EXPECT_EQ(fish.count(), 5);
    EXPECT_EQ(world.store().GetInt("res_rum", 0), 1);
    PlayersResources::RemoveResources(&both);
    EXPECT_EQ(fish.count(), 3);
    EXPECT_EQ(rum.count(), 0);
    // One batch for adding and one for removing, however many resources the list holds.
    EXPECT_EQ(world.store().batches - batches, 2) << "a list of amounts is paid or earned in one transaction";
}

// Gold and cargo counts hold at the 32-bit ends instead of wrapping into a negative fortune.
TEST(PlayersResourcesTest, AddingSaturatesAtTheThirtyTwoBitEnds) {
    TestWorld world;
    CargoResource fish("fish");
    struct Case {
        int32_t start, add, gold, cargo;
    } cases[] = {
        {INT32_MAX - 10, 50, INT32_MAX, INT32_MAX},
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MIN + 5, -50, -50, INT32_MIN},   // stored gold below 0 reads as 0; a cargo count set in the run holds at the bottom
        {100, -30, 70, 70},
    };
    for (const Case& c : cases) {
        world.store().SetInt("res_gold", c.start);
        PlayersResources::gold().isInited = false;
        PlayersResources::Add(nullptr, c.add);
        EXPECT_EQ(world.store().GetInt("res_gold", 0), c.gold) << c.start << " + " << c.add;
        fish.SetCount(c.start);
        PlayersResources::Add(&fish, c.add);
        EXPECT_EQ(world.store().GetInt("res_fish", 0), c.cargo) << c.start << " + " << c.add;
    }
    fish.SetCount(10);
    EXPECT_TRUE(fish.Dec(INT32_MIN));   // a negative price pays out, and still holds at the top
    EXPECT_EQ(fish.count(), INT32_MAX);
    CargoResource rum("rum");
    rum.SetCount(INT32_MAX);
    fish.additionalResources = {&rum};
    EXPECT_EQ(fish.SummCount(), INT32_MAX);
}

TEST(CargoResourceCore, DecFailsWithoutWriting) {
    TestWorld world;
    CargoResource c("wood");
    c.SetCount(3);
    int changed = 0;
    c.onChanged.Subscribe([&] { ++changed; });
    int writes = world.store().writes;
    // 5 of 3 is refused as a whole: nothing is taken, stored or announced. Taking exactly 3 is
    // allowed and stores a 0.
    EXPECT_FALSE(c.Dec(5));
    EXPECT_EQ(world.store().writes, writes);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(c.Dec(3));
    EXPECT_EQ(world.store().GetInt("res_wood", -1), 0);
    c.Inc(0);
    EXPECT_EQ(changed, 2);  // Inc(0) still writes and raises
}

// Under an hour the text is minutes and seconds, from an hour on hours and minutes with the
// seconds dropped: 754 is 12:34, 3661 is 01:01. Hours run on past a day, so 90000 gives 25:00.
TEST(IngameTimeTest, CountdownText) {
    struct Case { int32_t s; const char* text; } cases[] = {
        {0, "00:00"}, {59, "00:59"}, {754, "12:34"}, {3599, "59:59"}, {3600, "01:00"}, {3661, "01:01"}, {90000, "25:00"}};
    for (auto c : cases) EXPECT_EQ(IngameTime::ParseTime(c.s), c.text) << c.s;
}

TEST(IngameTimeTest, NextMidnightAndInjectedClock) {
    TestWorld world;
    const int64_t day = 20000LL * 86400;  // some local midnight
    Device::SetLocalClock([&] { return day + 86399; });  // 23:59:59
    // Despite its name the method gives the next midnight: one second ahead at 23:59:59, and a
    // full day ahead at midnight itself, so the result is later than now in both cases.
    EXPECT_EQ(IngameTime::GetNearest12PM(), day + 86400);
    Device::SetLocalClock([&] { return day; });  // 00:00:00
    EXPECT_EQ(IngameTime::GetNearest12PM(), day + 86400);
    EXPECT_EQ(IngameTime::Now(), day);
}

// The wall clocks past 2038 and with a clock or a store out of step: the sea scene loaded on
// an injected clock over a store of timer values, every stored deadline read back is at most
// one normal wait away (the daily reward a day, the wheel the next midnight, the markets a
// period, a fishing ground its refill), a due reward is offered, and a moment beyond 32 bits
// is stored and read back whole. Runs under the sanitizers: no overflow anywhere on the way.
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kToday = 20000 * kDay + 12 * 3600;          // noon, 2024
constexpr int64_t k2040 = 2208988800 + 12 * 3600;             // noon, 2040-01-01
constexpr int64_t k2100 = 4102444800 + 12 * 3600;             // noon, 2100-01-01
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
const char* const kTimers[] = {"dailyTimer", "rouletteTime", "island_tend", "fz_tmr_i1_f2"};

struct ClockCase {
    const char* name;
    int64_t now;
    int64_t stored;    // every timer key holds this (0: none stored)
    bool dailyDue;     // the daily reward is offered at the start
};

TEST(Clocks, EveryTimerWaitsAtMostOneNormalWaitWhateverTheClockOrTheStore) {
    const ClockCase cases[] = {
        {"today, fresh", kToday, 0, true},
        {"2038-01-19, past 32 bits", kI32Max + 10, 0, true},
        {"2040, due", k2040, k2040 - 10, true},
        {"2100, waiting", k2100, k2100 + 600, false},
        {"clock set back a year", kToday - 365 * kDay, kToday + 43200, false},
        {"stored 2^31-1", kToday, kI32Max, false},
        {"stored -2^31", kToday, kI32Min, true},
        {"stored at the 64-bit top", kToday, std::numeric_limits<int64_t>::max(), false},
        {"played in 1901", kI32Min + 1000, kToday, false},
        {"stored -2^31, played in 1901", kI32Min + 1000, kI32Min, true},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world(5);
        RegisterGame();
        std::string error;
        ASSERT_TRUE(LoadGameContent(error)) << error;
        Device::SetLocalClock([&c] { return c.now; });
        world.store().SetInt("isStartSceneShowed", 1);
        world.store().SetInt("fz_cnt_i1_f2", 0);   // the home ground fished out
        world.store().SetInt("island_rc", static_cast<int32_t>(kI32Max));   // the market generation at its top
        if (c.stored != 0)
            for (const char* k : kTimers) world.store().SetInt64(k, c.stored);
        ASSERT_TRUE(world.LoadScene("main"));
        world.AdvanceSeconds(2.0);   // past the daily reward's start delay
        const nlohmann::json state = ScriptRunner::StateLine();
        EXPECT_EQ(state["windows"] == nlohmann::json::array({"DailyReward"}), c.dailyDue) << state["windows"];

        // Each timer read back: at most one normal wait away.
        const std::map<std::string, int64_t> latest = {
            {"dailyTimer", c.now + kDay},
            {"rouletteTime", IngameTime::GetNearest12PM()},
            {"island_tend", c.now + 600},
            {"fz_tmr_i1_f2", c.now + 600},
        };
        for (const auto& [key, last] : latest)
            EXPECT_LE(world.store().GetInt64(key, 0), last) << key << " waits longer than one normal wait";
        EXPECT_LE(IslandCargoListTimer::timeleft(), 600.0f);
        EXPECT_GE(IslandCargoListTimer::resetCounter().value(), 0) << "the market generation never wraps negative";
        if (c.stored > c.now + kDay) {
            bool said = false;
            for (const LogLine& l : Log::Captured()) said = said || l.text.find("is further away than its longest wait") != std::string::npos;
            EXPECT_TRUE(said) << "a held deadline says so";
        }

        // The fishing panel counts the home ground's refill down from the held moment.
        SceneInfo::TeleportPlayer({-220.0f, 0.0f, 150.0f}, Quat::Euler(0.0f, 0.0f, 0.0f));
        world.AdvanceSeconds(1.0);

        // A day taken now stores its next due moment whole, past 32 bits too.
        if (c.dailyDue) {
            GameObject* take = GameObject::Find("Windows/DailyReward/Box/Body/Take");
            ASSERT_NE(take, nullptr);
            take->GetComponent<Button>()->onClick.Raise();
            EXPECT_EQ(world.store().GetInt64("dailyTimer", 0), c.now + 43200);
            EXPECT_GT(PlayersResources::gold().value(), 0);
        }
        Device::SetLocalClock({});
    }
}

// Stored amounts out of their range read as the nearest legal value, with a log line.
TEST(Clocks, OutOfRangeStoredAmountsReadAsTheNearestLegalValue) {
    TestWorld world;
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    world.store().SetInt("res_gold", -5);
    world.store().SetInt("res_rum", std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayersResources::gold().value(), 0);
    EXPECT_EQ(CargoKinds::Find("rum")->count(), 0);
    EXPECT_TRUE(Log::Contains("Stored res_gold = -5 is out of range; read as 0"));
    EXPECT_TRUE(Log::Contains("Stored res_rum = -2147483648 is out of range; read as 0"));
}

}  // namespace
