/*
 * Checks Content's JSON readers: a value inside its range comes back unchanged, and one out of
 * range or of the wrong type raises a ContentError that names the field by its full path. The
 * number and vector tests build their objects in memory and pass the file name as a plain string,
 * so no such file has to exist. The two tests at the end use real temporary folders, named after
 * the process id to keep parallel runs apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "game/core/Content.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

using nlohmann::json;

struct IntCase {
    const char* text;      // the JSON value of "n"
    bool accepted;
    int32_t value;
};

TEST(ContentReaders, WholeNumbersKeepToTheirRange) {
    const Content::IntRange range{-5, 20};
    // Both ends belong to the range, hence 20 and -5 pass while 21 and -6 fail. The lowest 64-bit
    // number ends in 32 zero bits, so cut to 32 bits it would read as 0 and pass. 2.5 cut to 2,
    // and true, which get<int>() turns into 1, would also land inside, so the type has to be
    // checked before any conversion.
    const IntCase cases[] = {
        {"0", true, 0},
        {"20", true, 20},
        {"-5", true, -5},
        {"21", false, 0},
        {"-6", false, 0},
        {"100000", false, 0},
        {"2000000000", false, 0},
        {"18446744073709551615", false, 0},   // -1 if read as a signed 64-bit number
        {"4294967295", false, 0},             // -1 if cut to 32 bits
        {"-9223372036854775808", false, 0},
        {"2.5", false, 0},
        {"2e9", false, 0},
        {"\"7\"", false, 0},
        {"true", false, 0},
    };
    for (const IntCase& c : cases) {
        json obj = {{"n", json::parse(c.text)}};
        if (c.accepted) {
            EXPECT_EQ(Content::Int(obj, "n", range, "f.json", "a[1]"), c.value) << c.text;
            continue;
        }
        // Caught by hand because the exception's file and field are compared too; ADD_FAILURE lets
        // the remaining rows run.
        try {
            Content::Int(obj, "n", range, "f.json", "a[1]");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "f.json") << c.text;
            EXPECT_EQ(e.field(), "a[1].n") << c.text;
        }
    }
}

TEST(ContentReaders, OutOfRangeMessageSaysTheRangeAndTheValue) {
    json obj = {{"shipsCount", 100000}};
    try {
        Content::Int(obj, "shipsCount", {0, 20}, "world.json", "islands[3]");
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "content error in world.json, field islands[3].shipsCount: must lie in 0..20, found 100000");
    }
}

struct FloatCase {
    const char* text;
    bool accepted;
    float value;
};

TEST(ContentReaders, NumbersKeepToTheirRange) {
    const Content::FloatRange range{0.0f, 1.0f};
    // 0 and 1 parse as integers and still count as numbers here. 1e300 fits a double but not a
    // float, whose largest value is about 3.4e38, so narrowing it before the range is judged would
    // have no defined result.
    const FloatCase cases[] = {
        {"0", true, 0.0f},   {"1", true, 1.0f},        {"0.25", true, 0.25f}, {"-0.01", false, 0},
        {"1.5", false, 0},   {"1e300", false, 0},       {"-1e300", false, 0},   {"\"0.5\"", false, 0},
        {"null", false, 0},  {"[0.5]", false, 0},
    };
    for (const FloatCase& c : cases) {
        json obj = {{"p", json::parse(c.text)}};
        if (c.accepted) {
            EXPECT_FLOAT_EQ(Content::Float(obj, "p", range, "f.json", "gold"), c.value) << c.text;
            continue;
        }
        try {
            Content::Float(obj, "p", range, "f.json", "gold");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.field(), "gold.p") << c.text;
        }
    }
}

// A missing key and a null both give the fallback. A value that is there must still pass its
// range: 99 against 0..10 throws instead of becoming the fallback 1 or the limit 10.
TEST(ContentReaders, OptionalNumbersFallBackOnlyWhenAbsent) {
    json obj = {{"a", 3}, {"b", nullptr}, {"c", 99}};
    EXPECT_EQ(Content::IntOr(obj, "a", 1, {0, 10}, "f.json", ""), 3);
    EXPECT_EQ(Content::IntOr(obj, "b", 1, {0, 10}, "f.json", ""), 1);
    EXPECT_EQ(Content::IntOr(obj, "missing", 1, {0, 10}, "f.json", ""), 1);
    EXPECT_THROW(Content::IntOr(obj, "c", 1, {0, 10}, "f.json", ""), ContentError);
    EXPECT_FLOAT_EQ(Content::FloatOr(obj, "missing", 0.5f, {0, 1}, "f.json", ""), 0.5f);
    EXPECT_THROW(Content::FloatOr(obj, "c", 0.5f, {0, 1}, "f.json", ""), ContentError);
}

TEST(ContentReaders, VectorsNameTheBadComponent) {
    json obj = {{"pos", {10, 20}}, {"far", {10, 1e9}}, {"short", {1}}, {"up", {1, 2, 3}}};
    EXPECT_EQ(Content::Vec2(obj, "pos", {-100, 100}, "w.json", "start"), Vector2(10, 20));
    EXPECT_EQ(Content::Vec3(obj, "up", {-100, 100}, "w.json", "start"), Vector3(1, 2, 3));
    try {
        Content::Vec2(obj, "far", {-100, 100}, "w.json", "start");
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.field(), "start.far[1]");
    }
    // The length has to match the vector: one component is too few for Vec2, two are too few for
    // Vec3, and nothing is filled up with zeros.
    EXPECT_THROW(Content::Vec2(obj, "short", {-100, 100}, "w.json", "start"), ContentError);
    EXPECT_THROW(Content::Vec3(obj, "pos", {-100, 100}, "w.json", "start"), ContentError);
}

// Inside a ParseOnce the readers of one file share one parse; once the last scope closes
// the file is read again, so a changed file is seen.
TEST(ContentReaders, SharedFileIsParsedOnceWhileAScopeIsOpen) {
    namespace fs = std::filesystem;
    TestWorld world;
    const fs::path dir = fs::temp_directory_path() / ("gw-shared-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary that dies at the end of the statement, which flushes and closes
    // the file before anything reads it.
    auto write = [&](int n) { std::ofstream(dir / "a.json") << "{\"n\": " << n << "}"; };
    write(1);
    Content::SetDataDir(dir.string());
    EXPECT_NE(Content::SharedFile("a.json"), Content::SharedFile("a.json"));   // no scope: parsed each time
    {
        // Needs a name: an unnamed ParseOnce would be destroyed at the end of its own line.
        const Content::ParseOnce outer;
        auto first = Content::SharedFile("a.json");
        {
            const Content::ParseOnce inner;
            EXPECT_EQ(Content::SharedFile("a.json"), first);
        }
        write(2);
        EXPECT_EQ(Content::SharedFile("a.json"), first);   // the outer scope still holds it
        EXPECT_EQ((*first)["n"], 1);
        EXPECT_THROW(Content::SharedFile("missing.json"), ContentError);
    }
    EXPECT_EQ((*Content::SharedFile("a.json"))["n"], 2);
    Content::SetDataDir("");
    fs::remove_all(dir);
}

// The data folder: installed beside the executable first, then GW_CONTENT_DIR, then (only in a
// development build) the source tree; a packaged build that finds none says where it looked.
TEST(ContentReaders, DataFolderLookupOrder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("gw_datalookup_" + std::to_string(getpid()));
    // Clears what an aborted run with the same process id left behind; a data folder under bare
    // would spoil the later rows.
    fs::remove_all(root);
    fs::create_directories(root / "installed" / "games");
    fs::create_directories(root / "installed" / "share" / "games" / "gullwake" / "data");
    fs::create_directories(root / "bare" / "games");
    const std::string installedExe = (root / "installed" / "games").string(), bareExe = (root / "bare" / "games").string();
    const std::string installedData = (root / "installed" / "share" / "games" / "gullwake" / "data").string();

    struct Case {
        std::string exe, env, source, dir, from;
    };
    // Row by row the stronger places drop out: first the installed data, then the environment
    // value, at last the source path. Installed data is sought one level above the executable's
    // folder, in share/games/gullwake/data. The test creates neither /env nor /src/data, yet
    // expects them back as given.
    const Case cases[] = {
        {installedExe, "/env", "/src/data", installedData, "beside the executable"},
        {bareExe, "/env", "/src/data", "/env", "GW_CONTENT_DIR"},
        {bareExe, "", "/src/data", "/src/data", "the source tree"},
        {"", "", "/src/data", "/src/data", "the source tree"},
        {bareExe, "", "", "",
         "not found: " + (root / "bare" / "share" / "games" / "gullwake" / "data").string() +
             " is missing and GW_CONTENT_DIR is not set"},
    };
    for (const Case& c : cases) {
        Content::DataLocation where = Content::FindDataDir(c.exe, c.env, c.source);
        EXPECT_EQ(where.dir, c.dir) << c.exe << " " << c.env << " " << c.source;
        EXPECT_EQ(where.from, c.from) << c.exe << " " << c.env << " " << c.source;
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace gw
