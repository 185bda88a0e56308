// Progress survives a kill at any moment: a short scripted session of the sea scene runs in
// a child process over a real store file and is killed before each of its writes in turn;
// the file must then hold exactly what the session had made durable up to that write, no
// torn value and no lost one. A table of early exits checks that quitting before a stored
// value was read back leaves it as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Storage.h"
#include "engine/core/Input.h"
#include "game/GameSetup.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/islands/IslandCapturable.h"
#include "game/ship/Ship.h"
#include "support/TestWorld.h"

using namespace gw;
namespace fs = std::filesystem;

namespace {

using Snapshot = std::map<std::string, std::string>;   // key -> "i:<int>" or "s:<text>"

Snapshot Dump(KeyValueStore& s) {
    Snapshot out;
    for (const std::string& k : s.Keys()) {
        const std::string text = s.GetString(k, "\x01");
        out[k] = text != "\x01" ? "s:" + text : "i:" + std::to_string(s.GetInt64(k, 0));
    }
    return out;
}

// Passes everything to the game's store. Counts writes and commits (a write outside a batch,
// or an outermost batch); kills its own process just before write number killAt, or right
// after commit number killAfterCommit; with a log, records the durable state after every
// commit, with the number of writes made so far and the keys written.
class WatchedStore : public KeyValueStore {
public:
    WatchedStore(std::unique_ptr<KeyValueStore> inner, SqliteStore* disk, int killAt, std::ostream* log,
                 int killAfterCommit = 0)
        : inner_(std::move(inner)), disk_(disk), killAt_(killAt), killAfterCommit_(killAfterCommit), log_(log) {}
    int commits() const { return commits_; }
    int32_t GetInt(const std::string& k, int32_t d) override { return inner_->GetInt(k, d); }
    int64_t GetInt64(const std::string& k, int64_t d) override { return inner_->GetInt64(k, d); }
    void SetInt64(const std::string& k, int64_t v) override {
        Before(k);
        inner_->SetInt64(k, v);
        After();
    }
    std::string GetString(const std::string& k, const std::string& d) override { return inner_->GetString(k, d); }
    bool HasKey(const std::string& k) override { return inner_->HasKey(k); }
    std::vector<std::string> Keys() override { return inner_->Keys(); }
    void Flush() override { inner_->Flush(); }
    void SetInt(const std::string& k, int32_t v) override {
        Before(k);
        inner_->SetInt(k, v);
        After();
    }
    void SetString(const std::string& k, const std::string& v) override {
        Before(k);
        inner_->SetString(k, v);
        After();
    }
    void DeleteKey(const std::string& k) override {
        Before(k);
        inner_->DeleteKey(k);
        After();
    }
    void DeleteAll() override {
        Before("*");
        inner_->DeleteAll();
        After();
    }
    void BeginBatch() override {
        ++depth_;
        inner_->BeginBatch();
    }
    void CommitBatch() override {
        inner_->CommitBatch();
        if (--depth_ == 0) Committed();
    }

private:
    void Before(const std::string& key) {
        if (++writes_ == killAt_) ::raise(SIGKILL);
        keys_.push_back(key);
    }
    void After() {
        if (depth_ == 0) Committed();
    }
    void Committed() {
        ++commits_;
        Record();
        if (commits_ == killAfterCommit_) ::raise(SIGKILL);
    }
    void Record() {
        if (!log_) return;
        nlohmann::json j;
        j["writes"] = writes_;
        j["commit"] = commits_;
        j["keys"] = keys_;
        j["state"] = Dump(*disk_);
        keys_.clear();
        *log_ << j.dump() << "\n";
        log_->flush();
    }
    std::unique_ptr<KeyValueStore> inner_;
    SqliteStore* disk_;
    int killAt_;
    int killAfterCommit_;
    std::ostream* log_;
    int writes_ = 0;
    int commits_ = 0;
    int depth_ = 0;
    std::vector<std::string> keys_;   // written since the last durable point
};

const char* kSession =
    "{\"set\": {\"key\": \"pp_sails\", \"int\": 40}}\n"
    "{\"stick\": {\"angle\": 25, \"dist\": 1}}\n"
    "{\"wait\": 2.5}\n";

// The game's headless run, as the executable does it, over the store file at db.
[[noreturn]] void PlaySession(const std::string& db, int killAt, const std::string& logPath) {
    RunContext run;
    Log::SetEcho(false);
    Random::InitState(7);
    Device::SetLocalClock([] { return int64_t{20000} * 86400 + 12 * 3600; });   // the same day in every child
    auto sqlite = SqliteStore::Open(db);
    if (!sqlite) ::_exit(3);
    SqliteStore* disk = sqlite.get();
    std::ofstream log;
    if (!logPath.empty()) log.open(logPath);
    Storage::Set(std::make_unique<WatchedStore>(std::make_unique<FallbackStore>(std::move(sqlite)), disk, killAt,
                                                logPath.empty() ? nullptr : &log));
    RegisterGame();
    std::string error;
    if (!LoadGameContent(error)) ::_exit(4);
    ScriptRunner script(stdout, stderr);
    std::istringstream in(kSession);
    script.Load(in);
    script.ApplyLeadingSets();
    VirtualClock clock;
    {
        Engine engine(clock);
        Screen::SetSize(1280, 720);
        SceneManager::LoadNow("main");
        while (!script.finished()) {
            script.BeforeFrame();
            clock.Advance(1.0 / 60.0);
            engine.Frame();
        }
        StoreOnQuit();
    }
    log.close();
    ::_exit(0);
}

pid_t StartSession(const std::string& db, int killAt, const std::string& logPath) {
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) PlaySession(db, killAt, logPath);
    return pid;
}

struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("gw-kill-" + std::to_string(::getpid()) + "-" + std::to_string(rand()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        if (!getenv("KEEP")) fs::remove_all(path, ec);
    }
};

}  // namespace

TEST(StoreKill, AKillBeforeAnyWriteLeavesExactlyWhatWasDurable) {
    TempDir dir;
    const std::string base = (dir.path / "base.db").string();
    {
        // A player with progress: hurt, away from home, with gold.
        RunContext run;
        Log::SetEcho(false);
        auto s = SqliteStore::Open(base);
        ASSERT_TRUE(s);
        for (auto [k, v] : std::vector<std::pair<const char*, int>>{{"sv_hp", 80},   {"sv_posX", -30}, {"sv_posY", 0},
                                                                     {"sv_posZ", -90}, {"sv_rotX", 0},   {"sv_rotY", 40},
                                                                     {"sv_rotZ", 0},   {"res_gold", 500}})
            s->SetInt(k, v);
    }
    // The whole session once, recording every durable state.
    const std::string refDb = (dir.path / "ref.db").string(), refLog = (dir.path / "ref.jsonl").string();
    fs::copy_file(base, refDb);
    int status = 0;
    pid_t ref = StartSession(refDb, 0, refLog);
    ASSERT_GT(ref, 0);
    ::waitpid(ref, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    RunContext run;
    Log::SetEcho(false);
    std::vector<std::pair<int, Snapshot>> durable;   // writes made so far -> what the file holds
    {
        auto s = SqliteStore::Open(base);
        durable.emplace_back(0, Dump(*s));
    }
    // The ship's position and heading are one value of six keys: every durable step that
    // writes one of them writes all six, so no crash can leave a mix of old and new.
    const std::set<std::string> shipPose{"sv_posX", "sv_posY", "sv_posZ", "sv_rotX", "sv_rotY", "sv_rotZ"};
    int poseSteps = 0;
    std::ifstream in(refLog);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        durable.emplace_back(j["writes"].get<int>(), j["state"].get<Snapshot>());
        std::set<std::string> pose;
        for (auto& k : j["keys"])
            if (shipPose.count(k.get<std::string>())) pose.insert(k.get<std::string>());
        if (pose.empty()) continue;
        ++poseSteps;
        EXPECT_EQ(pose, shipPose) << "a durable step after write " << j["writes"] << " holds part of the ship's pose";
    }
    EXPECT_GE(poseSteps, 3) << "the session stores its pose as it sails";
    const int writes = durable.back().first;
    ASSERT_GE(writes, 12) << "the session writes its position and hit points several times";
    // The session read the stored hit points back before writing them, and sailed.
    EXPECT_EQ(durable.back().second.at("sv_hp"), "i:80");
    EXPECT_NE(durable.back().second.at("sv_posZ"), "i:-90");

    // Kill before each write in turn, a few children at a time.
    const int parallel = 4;
    std::map<pid_t, int> running;
    auto reap = [&](pid_t pid, int st) {
        const int w = running.at(pid);
        running.erase(pid);
        ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << "the session ran differently before write " << w;
        const std::string db = (dir.path / ("k" + std::to_string(w) + ".db")).string();
        std::string aside;
        auto s = SqliteStore::Open(db, &aside);
        ASSERT_TRUE(s);
        EXPECT_TRUE(aside.empty()) << "a kill damaged the store before write " << w;
        // The last state made durable before write w began.
        const Snapshot* expected = nullptr;
        for (auto& [n, snap] : durable)
            if (n <= w - 1) expected = &snap;
        EXPECT_EQ(Dump(*s), *expected) << "killed before write " << w;
    };
    for (int w = 1; w <= writes; ++w) {
        const std::string db = (dir.path / ("k" + std::to_string(w) + ".db")).string();
        fs::copy_file(base, db);
        pid_t pid = StartSession(db, w, "");
        ASSERT_GT(pid, 0);
        running[pid] = w;
        while (static_cast<int>(running.size()) >= parallel || (w == writes && !running.empty())) {
            int st = 0;
            pid_t done = ::waitpid(-1, &st, 0);
            ASSERT_GT(done, 0);
            reap(done, st);
        }
    }
}

// Quitting at once, or before the stored hit points were read back (one frame after the
// ship starts), writes nothing the run never loaded.
TEST(StoreKill, EarlyExitsKeepTheStoredValues) {
    struct Case {
        int frames;
        int hpAfter;
    } cases[] = {{0, 80}, {1, 80}, {2, 80}, {12, 80}};
    for (const Case& c : cases) {
        TestWorld world(3);
        RegisterGame();
        std::string error;
        ASSERT_TRUE(LoadGameContent(error)) << error;
        world.store().SetInt("sv_hp", 80);
        world.store().SetInt("sv_posX", -30);
        world.store().SetInt("sv_posY", 0);
        world.store().SetInt("sv_posZ", -90);
        world.store().SetInt("res_gold", 500);
        ASSERT_TRUE(world.LoadScene("main"));
        world.Advance(c.frames);
        StoreOnQuit();
        EXPECT_EQ(world.store().GetInt("sv_hp", 0), c.hpAfter) << c.frames << " frames";
        EXPECT_EQ(world.store().GetInt("sv_posX", 0), -30) << c.frames << " frames";
        EXPECT_EQ(world.store().GetInt("sv_posZ", 0), -90) << c.frames << " frames";
        EXPECT_EQ(world.store().GetInt("res_gold", 0), 500) << c.frames << " frames";
    }
}

// --- Purchases: every kind once, each one write ---

namespace {

constexpr int64_t kPurchaseClock = int64_t{20000} * 86400 + 12 * 3600;   // noon of the same day in every child

// Every kind of purchase and reward once, as a player presses them, in the headless sea scene
// over the store file at db. Each purchase is one step; with a log, the store's state before
// and after it and the commits it made go to the log. Killed right after commit
// killAfterCommit, or exits 0 at the end (5 when an interface object was missing).
[[noreturn]] void PlayPurchases(const std::string& db, int killAfterCommit, const std::string& logPath) {
    RunContext run;
    Log::SetEcho(false);
    Random::InitState(7);
    Device::SetLocalClock([] { return kPurchaseClock; });
    auto sqlite = SqliteStore::Open(db);
    if (!sqlite) ::_exit(3);
    SqliteStore* disk = sqlite.get();
    std::ofstream log;
    if (!logPath.empty()) log.open(logPath);
    std::ostream* out = logPath.empty() ? nullptr : &log;
    auto watched =
        std::make_unique<WatchedStore>(std::make_unique<FallbackStore>(std::move(sqlite)), disk, 0, out, killAfterCommit);
    WatchedStore* store = watched.get();
    Storage::Set(std::move(watched));
    RegisterGame();
    std::string error;
    if (!LoadGameContent(error)) ::_exit(4);
    VirtualClock clock;
    int missing = 0;
    {
        Engine engine(clock);
        Screen::SetSize(1280, 720);
        SceneManager::LoadNow("main");
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                clock.Advance(1.0 / 60.0);
                engine.Frame();
            }
        };
        auto press = [&](GameObject* go, const std::string& what) {
            std::optional<Vector2> at = go && Hooks().screenPointOf ? Hooks().screenPointOf(*go) : std::nullopt;
            if (!at) {
                ++missing;
                std::fprintf(stderr, "nothing to press at %s\n", what.c_str());
                return;
            }
            Input::QueuePointer({PointerEvent::Type::Down, 9, *at});
            Input::QueuePointer({PointerEvent::Type::Up, 9, *at});
        };
        auto tap = [&](const std::string& path) { press(GameObject::Find(path), path); };
        auto edge = [&](const char* name, const char* which) {
            if (!out) return;
            nlohmann::json j;
            j["step"] = name;
            j["edge"] = which;
            j["at"] = store->commits();
            j["state"] = Dump(*disk);
            *out << j.dump() << "\n";
            out->flush();
        };
        // One purchase: the press, and the frames it takes to be paid.
        auto purchase = [&](const char* name, const std::function<void()>& act, int after) {
            edge(name, "before");
            act();
            frames(after);
            edge(name, "after");
        };
        auto teleport = [&](const Vector3& at) {
            SceneInfo::TeleportPlayer(at, Quat::Euler(0.0f, 0.0f, 0.0f));
            frames(30);
        };

        frames(100);   // the daily reward opens after its start delay
        purchase("daily reward", [&] { tap("Windows/DailyReward/Box/Body/Take"); }, 2);
        frames(150);   // it closes
        tap("HUD/RouletteButton");
        frames(30);
        tap("Windows/Roulette/Box/Body/Spin");
        frames(240);   // at full speed
        purchase("wheel", [&] { tap("Windows/Roulette/Box/Body/Stop"); }, 10);
        frames(420);   // rests, shows the prize, and is ready for another day
        tap("Windows/Roulette/Box/Close");
        frames(30);
        IslandCapturable* taken = nullptr;
        for (IslandCapturable* i : IslandCapturable::worldIslandsList())
            if (!taken && !i->IsCaptured()) taken = i;
        if (!taken) ++missing;
        purchase("capture", [&] { if (taken) taken->SetCaptured(); }, 2);
        frames(30);
        purchase("capture reward", [&] { tap("Windows/CaptureReward/Box/Body/Take"); }, 2);
        frames(60);
        teleport({-220.0f, 0.0f, 150.0f});   // the home island's emptied fishing ground
        GameObject* boost = GameObject::Find("HUD/TopStack/FishingPanel/Empty/Boost");
        if (!boost) boost = GameObject::Find("HUD/FishingPanel/Empty/Boost");
        purchase("fishing refill", [&] { press(boost, "the fishing ground's refill"); }, 2);
        if (IslandCapturable* home = IslandCapturable::GetIslandById("i1"))
            SceneInfo::player()->GetComponent<Ship>()->TeleportToIsland(home);
        frames(10);
        press(Hooks().parkButton ? Hooks().parkButton() : nullptr, "the parking button");
        frames(40);
        const std::string menu = "Windows/IslandMenu/Box/Body/Buttons/";
        tap(menu + "Market");
        frames(40);
        purchase("market sale", [&] { tap("Windows/MarketWindow/Box/Body/Rows/rum/Sell"); }, 2);
        purchase("market buy", [&] { tap("Windows/MarketWindow/Box/Body/Rows/timber/Buy"); }, 2);
        tap("Windows/MarketWindow/Box/Close");
        frames(40);
        tap(menu + "Shipyard");
        frames(40);
        purchase("shipyard upgrade", [&] { tap("Windows/ShipWindow/Box/Body/Rows/Hull/Upgrade"); }, 2);
        tap("Windows/ShipWindow/Box/Body/EscortsTab");
        frames(10);
        const std::string escort = "Windows/ShipWindow/Box/Body/Escorts/Escort1/";
        purchase("escort", [&] { tap(escort + "Unlock"); }, 2);
        purchase("escort hull upgrade", [&] { tap(escort + "Upgrade"); }, 2);
        tap("Windows/ShipWindow/Box/Close");
        frames(40);
        tap(menu + "Flag");
        frames(40);
        const std::string emblems = "Windows/FlagWindow/Box/Body/Emblem/";
        tap(emblems + "Strip/Items/Item3");   // tried on
        frames(2);
        purchase("flag emblem", [&] { tap(emblems + "Buy/Button"); }, 2);
        tap("Windows/FlagWindow/Box/Close");
        frames(40);
        tap(menu + "Colours");
        frames(40);
        tap("Windows/ColoursWindow/Box/Body/Sails/Strip/Items/Item2");
        frames(2);
        purchase("sail colour", [&] { tap("Windows/ColoursWindow/Box/Body/Sails/Buy/Button"); }, 2);
        frames(2);
    }
    log.close();
    ::_exit(missing ? 5 : 0);
}

pid_t StartPurchases(const std::string& db, int killAfterCommit, const std::string& logPath) {
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) PlayPurchases(db, killAfterCommit, logPath);
    return pid;
}

}  // namespace

// Each purchase and reward is one commit of the store, and a process killed right after any
// commit a purchase makes leaves, once the store is opened again, the store as it was before
// the purchase or with the whole purchase: never gold paid without the goods.
TEST(StoreKill, AKillAfterAnyCommitOfAPurchaseLeavesItWholeOrNotAtAll) {
    TempDir dir;
    const std::string base = (dir.path / "base.db").string();
    {
        RunContext run;
        Log::SetEcho(false);
        auto s = SqliteStore::Open(base);
        ASSERT_TRUE(s);
        // A player with gold and rum, the day's reward and spin due, the home ground fished out.
        for (auto [k, v] : std::vector<std::pair<const char*, int64_t>>{{"res_gold", 5000},
                                                                         {"res_rum", 3},
                                                                         {"isStartSceneShowed", 1},
                                                                         {"fz_cnt_i1_f2", 0},
                                                                         {"fz_tmr_i1_f2", kPurchaseClock + 300}})
            s->SetInt(k, static_cast<int32_t>(v));
    }
    const std::string refDb = (dir.path / "ref.db").string(), refLog = (dir.path / "ref.jsonl").string();
    fs::copy_file(base, refDb);
    int status = 0;
    pid_t ref = StartPurchases(refDb, 0, refLog);
    ASSERT_GT(ref, 0);
    ::waitpid(ref, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the purchase session ran through: " << status;

    struct Step {
        std::string name;
        int before = 0, after = 0;   // commits made when it began and ended
        Snapshot was, is;
    };
    std::vector<Step> steps;
    std::ifstream in(refLog);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        if (!j.contains("step")) continue;
        if (j["edge"] == "before") {
            steps.push_back({j["step"].get<std::string>(), j["at"].get<int>(), 0, j["state"].get<Snapshot>(), {}});
        } else {
            steps.back().after = j["at"].get<int>();
            steps.back().is = j["state"].get<Snapshot>();
        }
    }
    ASSERT_EQ(steps.size(), 12u);
    std::map<int, const Step*> killAt;   // commit -> the purchase that made it
    for (const Step& st : steps) {
        EXPECT_NE(st.was, st.is) << st.name << " changed the store";
        EXPECT_EQ(st.after - st.before, 1) << st.name << " is one write";
        for (int c = st.before + 1; c <= st.after; ++c) killAt[c] = &st;
    }
    auto stepNamed = [&](const std::string& name) -> const Step& {
        for (const Step& st : steps)
            if (st.name == name) return st;
        return steps.front();
    };
    auto count = [](const Snapshot& s, const std::string& key) {
        auto it = s.find(key);
        return it == s.end() ? 0 : std::stoi(it->second.substr(2));
    };
    const Step& buy = stepNamed("market buy");
    EXPECT_EQ(count(buy.is, "res_timber"), count(buy.was, "res_timber") + 1) << "the market sold one";
    EXPECT_LT(count(buy.is, "res_gold"), count(buy.was, "res_gold"));
    EXPECT_EQ(stepNamed("escort").is.at("hlp_count"), "i:1") << "an escort was bought";
    EXPECT_NE(stepNamed("capture").is.at("capture_reward"), "s:") << "the capture stores the reward it is owed";
    EXPECT_EQ(steps.back().is.at("capture_reward"), "s:") << "the capture's reward was paid";

    RunContext run;
    Log::SetEcho(false);
    const int parallel = 4;
    std::map<pid_t, int> running;
    auto reap = [&](pid_t pid, int st) {
        const int c = running.at(pid);
        running.erase(pid);
        const Step& step = *killAt.at(c);
        ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << "the session ran differently up to commit " << c;
        std::string aside;
        auto s = SqliteStore::Open((dir.path / ("p" + std::to_string(c) + ".db")).string(), &aside);
        ASSERT_TRUE(s);
        EXPECT_TRUE(aside.empty()) << "a kill damaged the store after commit " << c;
        const Snapshot got = Dump(*s);
        EXPECT_TRUE(got == step.was || got == step.is)
            << "killed after commit " << c << " of the " << step.name << ": the store holds part of it";
    };
    for (auto it = killAt.begin(); it != killAt.end(); ++it) {
        const int c = it->first;
        const std::string db = (dir.path / ("p" + std::to_string(c) + ".db")).string();
        fs::copy_file(base, db);
        pid_t pid = StartPurchases(db, c, "");
        ASSERT_GT(pid, 0);
        running[pid] = c;
        const bool lastOne = std::next(it) == killAt.end();
        while (static_cast<int>(running.size()) >= parallel || (lastOne && !running.empty())) {
            int st = 0;
            pid_t done = ::waitpid(-1, &st, 0);
            ASSERT_GT(done, 0);
            reap(done, st);
        }
    }
}
