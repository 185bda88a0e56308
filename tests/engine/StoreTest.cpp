#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/KeyValueStore.h"
#include "support/TestWorld.h"

using namespace gw;
namespace fs = std::filesystem;

namespace {
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("gw-store-" + std::to_string(::getpid()) + "-" + std::to_string(rand()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
};
}  // namespace

TEST(SqliteStoreTest, ValuesAndDefaultsSurviveReopen) {
    TestWorld world;
    TempDir dir;
    std::string db = (dir.path / "sub" / "player.db").string();  // the directory is made if missing
    {
        auto s = SqliteStore::Open(db);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->GetInt("res_gold", 7), 7);
        EXPECT_FALSE(s->HasKey("res_gold"));  // a default is not written back
        s->SetInt("res_gold", 150);
        s->SetString("lastVisitedIsland", "i4");
        s->SetInt("k", 1);
        s->SetString("k", "now text");  // a key holds one kind of value at a time
    }
    auto s = SqliteStore::Open(db);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetInt("res_gold", 0), 150);
    EXPECT_EQ(s->GetString("lastVisitedIsland", ""), "i4");
    EXPECT_EQ(s->GetString("k", ""), "now text");
    EXPECT_EQ(s->GetInt("k", -5), -5);
}

TEST(SqliteStoreTest, WriteIsDurableWhenTheProcessIsKilledRightAfter) {
    TempDir dir;
    std::string db = (dir.path / "player.db").string();
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipefd[0]);
        RunContext run;
        auto s = SqliteStore::Open(db);
        if (!s) ::_exit(3);
        s->SetInt("res_gold", 4242);
        char ok = 'k';
        if (::write(pipefd[1], &ok, 1) != 1) ::_exit(4);
        ::pause();  // killed here, before any orderly close
        ::_exit(0);
    }
    ::close(pipefd[1]);
    char c = 0;
    ASSERT_EQ(::read(pipefd[0], &c, 1), 1);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ::close(pipefd[0]);
    TestWorld world;
    auto s = SqliteStore::Open(db);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetInt("res_gold", 0), 4242);
}

TEST(SqliteStoreTest, DamagedFileIsSetAsideAndAFreshStoreStarts) {
    TestWorld world;
    TempDir dir;
    std::string db = (dir.path / "player.db").string();
    {
        std::ofstream f(db);
        f << "this is not a database, just some garbage bytes that fill a page..." << std::string(5000, 'x');
    }
    std::string aside;
    auto s = SqliteStore::Open(db, &aside);
    ASSERT_TRUE(s);
    EXPECT_FALSE(aside.empty());
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(s->GetInt("res_gold", 0), 0);
    s->SetInt("res_gold", 5);
    EXPECT_EQ(s->GetInt("res_gold", 0), 5);
    bool logged = false;
    for (auto& l : Log::Captured()) logged |= l.level == LogLevel::Error && l.text.find("moved to") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(SqliteStoreTest, UnwritableDirectoryFallsBackToMemoryOnce) {
    // A path under a regular file cannot be made, even by root (who ignores permissions).
    TestWorld world;
    TempDir dir;
    std::string blocker = (dir.path / "file").string();
    std::ofstream(blocker) << "x";
    auto s = SqliteStore::Open(blocker + "/player.db");  // a directory that cannot exist
    EXPECT_FALSE(s);
    FallbackStore fb(std::move(s));
    EXPECT_TRUE(fb.inMemory());
    fb.SetInt("a", 3);
    EXPECT_EQ(fb.GetInt("a", 0), 3);
}

TEST(MemoryStoreTest, CountsWritesAndFlushes) {
    MemoryStore m;
    m.SetInt("a", 1);
    m.SetString("b", "x");
    m.Flush();
    EXPECT_EQ(m.writes, 2);
    EXPECT_EQ(m.flushes, 1);
    EXPECT_EQ(m.GetInt("b", 9), 9);  // a string is not an integer
}
