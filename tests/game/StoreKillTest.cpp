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
#include "game/debug/ScriptRunner.h"
#include "support/TestWorld.h"

using namespace gw;
namespace fs = std::filesystem;

namespace {

using Snapshot = std::map<std::string, std::string>;   // key -> "i:<int>" or "s:<text>"

Snapshot Dump(KeyValueStore& s) {
    Snapshot out;
    for (const std::string& k : s.Keys()) {
        const std::string text = s.GetString(k, "\x01");
        out[k] = text != "\x01" ? "s:" + text : "i:" + std::to_string(s.GetInt(k, 0));
    }
    return out;
}

// Passes everything to the game's store. Counts writes; kills its own process just before
// write number killAt, or (killAt 0) records the durable state after every write outside a
// batch and after every outermost batch, with the number of writes made so far and the keys written.
class WatchedStore : public KeyValueStore {
public:
    WatchedStore(std::unique_ptr<KeyValueStore> inner, SqliteStore* disk, int killAt, std::ostream* log)
        : inner_(std::move(inner)), disk_(disk), killAt_(killAt), log_(log) {}
    int32_t GetInt(const std::string& k, int32_t d) override { return inner_->GetInt(k, d); }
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
        if (--depth_ == 0) Record();
    }

private:
    void Before(const std::string& key) {
        if (++writes_ == killAt_) ::raise(SIGKILL);
        keys_.push_back(key);
    }
    void After() {
        if (depth_ == 0) Record();
    }
    void Record() {
        if (!log_) return;
        nlohmann::json j;
        j["writes"] = writes_;
        j["keys"] = keys_;
        j["state"] = Dump(*disk_);
        keys_.clear();
        *log_ << j.dump() << "\n";
        log_->flush();
    }
    std::unique_ptr<KeyValueStore> inner_;
    SqliteStore* disk_;
    int killAt_;
    std::ostream* log_;
    int writes_ = 0;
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
