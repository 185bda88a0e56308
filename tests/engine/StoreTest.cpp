/*
 * Exercises the key-value stores against real files in throwaway directories, where values written
 * through one SqliteStore are checked by closing it and opening the same path again. Tests that
 * need a process to die or to lose its privileges fork a child, which makes its own RunContext and
 * reports by exit status or signal; the parent builds its TestWorld after that child is gone. Raw
 * SQL and direct byte writes prepare files while no store has them open. Log lines and storage
 * notices are counted as well, so a repeated message fails a test just as a missing one does.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "support/TestWorld.h"

using namespace gw;
namespace fs = std::filesystem;

namespace {
// Gives a test its own directory: the pid keeps parallel processes apart and rand() separates
// directories within one process. Declare it before the store, so that the store is destroyed
// first and has closed its file when the tree is removed.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("gw-store-" + std::to_string(::getpid()) + "-" + std::to_string(rand()));
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error_code overloads report through ec instead of throwing, as an exception leaving
        // a destructor would end the whole run.
        std::error_code ec;
        // Restores the owner's rights on the top directory alone; a test that makes a subdirectory
        // read-only has to undo that itself.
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
    // The text write replaced the integer stored under the same key, so this read falls to its
    // default instead of finding the old 1.
    EXPECT_EQ(s->GetInt("k", -5), -5);
}

// The child blocks with its store open, so SIGKILL skips every destructor and the reopened file
// shows what SetInt alone had achieved. This covers the death of a process, not a loss of power,
// since writes already handed to the kernel outlive the process.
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
    // The byte says that SetInt has returned. If the child exits early, its end of the pipe
    // closes, read returns 0 and the test fails here instead of hanging; that works because the
    // parent has closed its own write end first.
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
        // The text does not begin with the header string of an SQLite file, so no row can be
        // recovered and the new store starts empty.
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
    // Open gave null, and FallbackStore accepts that: it reports inMemory() and still returns what
    // is written to it.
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

namespace {
// Runs raw SQL on a store file, as another program or a damaged disk would leave it.
void RawSql(const std::string& db, const std::string& sql) {
    sqlite3* h = nullptr;
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    char* msg = nullptr;
    // sqlite3_exec runs every statement in the string, so one call can create a table and fill it.
    // On failure it allocates msg, which must be freed with sqlite3_free; that call accepts null
    // too.
    int rc = sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &msg);
    EXPECT_EQ(rc, SQLITE_OK) << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(h);
}

int CountLogLines(LogLevel level, const std::string& part) {
    int n = 0;
    // The whole condition is worked out before the addition, so a line adds 1 when both level and
    // text match and 0 otherwise.
    for (auto& l : Log::Captured()) n += l.level == level && l.text.find(part) != std::string::npos;
    return n;
}
}  // namespace

TEST(SqliteStoreTest, BatchIsOneTransactionAndAKillBeforeItsCommitKeepsTheOldValue) {
    TempDir dir;
    std::string db = (dir.path / "player.db").string();
    {
        RunContext run;
        // This store closes at the end of the block, before the fork, because an SQLite connection
        // must not be carried into a child process.
        auto s = SqliteStore::Open(db);
        ASSERT_TRUE(s);
        for (const char* k : {"vX", "vY", "vZ"}) s->SetInt(k, 1);
    }
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        RunContext run;
        auto s = SqliteStore::Open(db);
        if (!s) ::_exit(3);
        s->BeginBatch();
        s->BeginBatch();   // nested: only the outermost commits
        s->SetInt("vX", 2);
        s->SetInt("vY", 2);
        // Closes the inner batch and commits nothing. If it did commit, vX and vY would read 2
        // after the kill while vZ still read 1; the parent expects 1 for all three.
        s->CommitBatch();
        s->SetInt("vZ", 2);
        ::raise(SIGKILL);  // before the outer commit
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    TestWorld world;
    auto s = SqliteStore::Open(db);
    ASSERT_TRUE(s);
    for (const char* k : {"vX", "vY", "vZ"}) EXPECT_EQ(s->GetInt(k, 0), 1) << k;
    s->BeginBatch();
    for (const char* k : {"vX", "vY", "vZ"}) s->SetInt(k, 3);
    s->CommitBatch();
    // Closes the old connection before the next Open; a plain assignment would open the second
    // store while the first was still alive.
    s.reset();
    s = SqliteStore::Open(db);
    for (const char* k : {"vX", "vY", "vZ"}) EXPECT_EQ(s->GetInt(k, 0), 3) << k;
}

TEST(SqliteStoreTest, ADamagedIndexKeepsEveryReadableRow) {
    TestWorld world;
    TempDir dir;
    std::string db = (dir.path / "player.db").string();
    {
        auto s = SqliteStore::Open(db);
        ASSERT_TRUE(s);
        s->BeginBatch();
        s->SetInt("res_gold", 1234);
        s->SetString("lastVisitedIsland", "i7");
        // With the two keys above this makes 42 rows, the number expected in the log line below.
        for (int i = 0; i < 40; ++i) s->SetInt("island_i" + std::to_string(i), 1);
        s->CommitBatch();
    }
    // Overwrite the key index's page with garbage; the table's own pages stay whole.
    int root = 0, pageSize = 0;
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
        sqlite3_stmt* q = nullptr;
        // The rootpage column gives the page where the index's own b-tree starts, apart from the
        // pages that hold the table's rows.
        sqlite3_prepare_v2(h, "SELECT rootpage FROM sqlite_master WHERE type='index' AND tbl_name='kv';", -1, &q, nullptr);
        ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
        root = sqlite3_column_int(q, 0);
        // Both statements are finalized before the close, since sqlite3_close refuses while one is
        // still open.
        sqlite3_finalize(q);
        sqlite3_prepare_v2(h, "PRAGMA page_size;", -1, &q, nullptr);
        ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
        pageSize = sqlite3_column_int(q, 0);
        sqlite3_finalize(q);
        sqlite3_close(h);
    }
    // Page 1 holds the file header and the schema, so junk written there would ruin the whole
    // database and not just the index.
    ASSERT_GT(root, 1);
    {
        // Opening with both in and out keeps the existing content; out alone would truncate the
        // file.
        std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
        // Pages are numbered from 1, so with 4096-byte pages a root of 3 starts at byte 8192.
        f.seekp(static_cast<std::streamoff>(root - 1) * pageSize);
        std::string junk(static_cast<size_t>(pageSize), '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    std::string aside;
    auto s = SqliteStore::Open(db, &aside);
    ASSERT_TRUE(s);
    EXPECT_NE(aside.find(".corrupt-"), std::string::npos);
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(s->GetInt("res_gold", 0), 1234);
    EXPECT_EQ(s->GetString("lastVisitedIsland", ""), "i7");
    EXPECT_EQ(s->GetInt("island_i39", 0), 1);
    EXPECT_EQ(Storage::TakeNotices(), std::vector<Storage::Notice>{Storage::Notice::SetAside});
    EXPECT_EQ(CountLogLines(LogLevel::Error, "42 stored values were kept"), 1);
    // The kept rows are in the fresh file, not only in memory.
    s.reset();
    s = SqliteStore::Open(db, &aside);
    EXPECT_EQ(s->GetInt("res_gold", 0), 1234);
}

TEST(SqliteStoreTest, AnotherProgramsDatabaseIsSetAsideAndStoringWorksAgain) {
    TestWorld world;
    // Each case is a sound SQLite file with the wrong schema: other columns in kv, no kv at all,
    // or an extra table beside it. A table called kv is therefore not enough for a file to be
    // accepted.
    struct Case {
        const char* name;
        const char* sql;
    } cases[] = {
        {"other columns", "CREATE TABLE kv (name TEXT, value INTEGER); INSERT INTO kv VALUES('a', 1);"},
        {"other tables", "CREATE TABLE scores (who TEXT, points INTEGER);"},
        {"ours and more", "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, svalue TEXT);"
                          "CREATE TABLE extra (x INTEGER);"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string db = (dir.path / "player.db").string();
        RawSql(db, c.sql);
        std::string aside;
        auto s = SqliteStore::Open(db, &aside);
        ASSERT_TRUE(s) << c.name;
        EXPECT_NE(aside.find(".foreign-"), std::string::npos) << c.name;
        s->SetInt("res_gold", 9);
        EXPECT_FALSE(s->writeFailed()) << c.name;
        s.reset();
        // Cleared so that an empty string afterwards can only mean that the second Open set
        // nothing aside.
        aside.clear();
        s = SqliteStore::Open(db, &aside);
        EXPECT_TRUE(aside.empty()) << c.name;
        EXPECT_EQ(s->GetInt("res_gold", 0), 9) << c.name;
    }
    // The log is captured across all three cases: one line for each foreign file, and none from
    // reopening the fresh ones.
    EXPECT_EQ(CountLogLines(LogLevel::Error, "belongs to another program"), 3);
}

TEST(SqliteStoreTest, RowsThatAreNotCleanIntegersOrTextsReadAsAbsent) {
    TestWorld world;
    TempDir dir;
    std::string db = (dir.path / "player.db").string();
    // Opening and dropping a store creates the kv table that the INSERT below needs.
    SqliteStore::Open(db).reset();
    RawSql(db,
           "INSERT INTO kv VALUES('real', 1.5, NULL), ('big', 1099511627783, NULL), ('low', -2147483649, NULL),"
           "('nan', NULL, NULL), ('both', 3, 'x'), ('blob', NULL, X'00'), ('min', -2147483648, NULL),"
           "('max', 2147483647, NULL), ('text', NULL, 'i4');");
    auto s = SqliteStore::Open(db);
    ASSERT_TRUE(s);
    // These rows hold a fraction, nothing at all, both kinds of value at once, and bytes in the
    // text column. Every getter gives its default for them and HasKey denies them.
    for (const char* k : {"real", "nan", "both", "blob"}) {
        EXPECT_EQ(s->GetInt(k, -7), -7) << k;
        EXPECT_EQ(s->GetInt64(k, -7), -7) << k;
        EXPECT_EQ(s->GetString(k, "def"), "def") << k;
        EXPECT_FALSE(s->HasKey(k)) << k;
    }
    // Integers beyond 32 bits are 64-bit values (wall-clock moments): a 32-bit read never casts them.
    EXPECT_EQ(s->GetInt64("big", 0), 1099511627783);
    EXPECT_EQ(s->GetInt64("low", 0), -2147483649);
    // The stored number is 2^40 + 7, so cutting it to 32 bits would give a believable 7; likewise
    // "low" would turn into 2147483647. The default comes back instead.
    EXPECT_EQ(s->GetInt("big", -7), -7);
    EXPECT_EQ(s->GetInt("low", -7), -7);
    EXPECT_EQ(s->GetInt("min", 0), INT32_MIN);
    EXPECT_EQ(s->GetInt("max", 0), INT32_MAX);
    EXPECT_EQ(s->GetInt64("max", 0), INT32_MAX) << "a 32-bit value reads as it is";
    EXPECT_EQ(s->GetString("text", ""), "i4");
    // Four bad keys were each read four times, yet only four lines carry this text.
    EXPECT_EQ(CountLogLines(LogLevel::Warning, "reads as its default"), 4);
    s->SetInt("real", 7);   // a bad row is replaced by the next write
    // The int64_t matters: shifting a 32-bit int by 40 places is undefined.
    s->SetInt64("far", int64_t{1} << 40);
    s.reset();
    s = SqliteStore::Open(db);
    EXPECT_EQ(s->GetInt("real", 0), 7);
    EXPECT_EQ(s->GetInt64("far", 0), int64_t{1} << 40);
}

// A read-only data directory: the player's progress is read and played, writes stay in
// memory, and the player is told once. Root ignores permissions, so the store is opened
// by a child that runs as an ordinary user.
TEST(SqliteStoreTest, ReadOnlyDirectoryPlaysTheStoredProgress) {
    TempDir dir;
    fs::path data = dir.path / "data";
    fs::create_directories(data);
    std::string db = (data / "player.db").string();
    {
        RunContext run;
        auto s = SqliteStore::Open(db);
        ASSERT_TRUE(s);
        s->SetInt("res_gold", 4242);
    }
    // Group and others need the execute right here, or the unprivileged child could not pass
    // through to the data directory.
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Without the write right on the directory, no journal or replacement file can be created
    // beside the store.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group goes first, because setgid is no longer permitted once setuid has given up
        // root.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
        RunContext run;
        Log::SetEcho(false);
        Log::StartCapture();
        auto s = SqliteStore::Open(db);
        // Gtest failures recorded in the child would not reach the parent, so each check leaves
        // with its own exit code, 11 to 16, which the parent's comparison prints.
        if (!s) ::_exit(11);
        if (!s->readOnly()) ::_exit(12);
        FallbackStore fb(std::move(s));
        // A read-only store counts as inMemory() because of where its writes go, while reads still
        // begin from the stored 4242.
        if (!fb.inMemory() || fb.GetInt("res_gold", 0) != 4242) ::_exit(13);
        fb.SetInt("res_gold", 5000);
        fb.BeginBatch();
        fb.SetInt("res_gold", 5001);
        fb.CommitBatch();
        if (fb.GetInt("res_gold", 0) != 5001) ::_exit(14);
        // Two writes, one of them batched, must leave a single notice between them, and the next
        // check allows a single log line.
        if (Storage::TakeNotices() != std::vector<Storage::Notice>{Storage::Notice::CannotStore}) ::_exit(15);
        if (CountLogLines(LogLevel::Error, "read-only") != 1 || Log::Captured().size() != 1) ::_exit(16);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 10) << "cannot run as an ordinary user here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::vector<std::string> files;
    for (auto& e : fs::directory_iterator(data)) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"player.db"}) << "nothing was written beside the store";
    // The cleanup in TempDir does not reach this inner directory, and an ordinary user could not
    // delete its entries without the write right.
    fs::permissions(data, fs::perms::owner_all);
    TestWorld world;
    auto s = SqliteStore::Open(db);
    EXPECT_EQ(s->GetInt("res_gold", 0), 4242);
}
