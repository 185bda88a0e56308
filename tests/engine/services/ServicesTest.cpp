// The device's address allow-list and the offline analytics file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/services/Analytics.h"
#include "support/TestWorld.h"

namespace gw {
namespace {
namespace fs = std::filesystem;

struct AddressCase {
    std::string url;
    bool opens;
    Device::AddressKind kind = Device::AddressKind::Web;
};

TEST(DeviceAddresses, OnlyAllowListedAddressesReachTheOpener) {
    TestWorld w;
    Log::StartCapture();
    std::vector<std::string> opened;
    Device::SetOpenHandler([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    using K = Device::AddressKind;
    const std::vector<AddressCase> cases = {
        {"https://play.google.com/store/apps/details?id=com.tarnhollow.gullwake", true},
        {"http://gullwake.example/privacy", true},
        {"https://example.com/search?q=gull&lang=en", true},   // a real query string
        {"market://details?id=com.tarnhollow.gullwake", true, K::Store},
        {"itms-apps://itunes.apple.com/app/id123", true, K::Store},
        {"market://details?id=com.tarnhollow.gullwake", false},   // a store scheme where a web page belongs
        {"http://gullwake.example/privacy", false, K::Secure},
        {"https://gullwake.example/privacy", true, K::Secure},
        {"https://user:pass@example.com/", false},
        {"https://example.com@evil.example/", false},
        {"http://localhost:8080/", false},
        {"http://app.localhost/", false},
        {"http://127.0.0.1/", false},
        {"http://10.1.2.3/", false},
        {"http://172.20.0.1/", false},
        {"http://192.168.1.1/admin", false},
        {"http://169.254.169.254/latest", false},
        {"http://[::1]/", false},
        {"http://2130706433/", false},
        {"http://0x7f000001/", false},
        {"http://8.8.8.8/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/;rm -rf ~", false},
        {"https://example.com/$(reboot)", false},
        {"https://example.com/`id`", false},
        {"https://example.com/a|b", false},
        {"https://example.com/two words", false},
        {"https://example.com/\nsecond", false},
        {"https://" + std::string(3000, 'a') + ".com", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"HTTPS://EXAMPLE.COM", false},
        {"ftp://example.com/file", false},
        {"", false},
    };
    for (const AddressCase& c : cases) {
        opened.clear();
        EXPECT_EQ(Device::IsAllowedAddress(c.url, c.kind), c.opens) << c.url;
        EXPECT_EQ(Device::OpenURL(c.url, c.kind), c.opens) << c.url;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
    int refused = 0;
    for (const LogLine& l : Log::Captured())
        if (l.level == LogLevel::Warning && l.text.rfind("Refused to open address", 0) == 0) {
            ++refused;
            EXPECT_LT(l.text.size(), 200u) << "a refused address is shown shortened";
            EXPECT_EQ(l.text.find('\n'), std::string::npos);
        }
    EXPECT_EQ(refused, 28);
    Log::StopCapture();
    std::string why;
    EXPECT_FALSE(Device::LaunchApp("com.tarnhollow.gullwake", &why));
    EXPECT_FALSE(why.empty());
}

// A missing or empty file gives an empty list. A last line without its line break is still
// returned, which is how a report cut short shows up as an entry of its own.
std::vector<std::string> Lines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

struct TempDir {
    // The name is built from the running test, so a TempDir can only be made inside a test body.
    // The seed may be the same in the next run, which is why the constructor clears the directory
    // first.
    fs::path dir = fs::temp_directory_path() / ("gw_analytics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~TempDir() { fs::remove_all(dir); }
};

TEST(AnalyticsFile, EveryReportIsOneCompleteLine) {
    TempDir t;
    const fs::path file = t.dir / "analytics.jsonl";
    {
        // The inner block destroys the writer before the file is read back.
        JsonlAnalytics a(file.string());
        a.SendScreen("Parked");
        a.SendEvent("island_3", "fire", nullptr, nullptr);
        // The quote and the line break must be escaped in the JSON. Written raw, the break would
        // split this report in two and the file would have more than four lines.
        const std::string label = "hull \"big\"\n";
        a.SendEvent("upgrade", "param", &label, nullptr);
        const int64_t v = 7;
        a.SendEvent("upgrade", "level", nullptr, &v);
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 4u);
    std::vector<nlohmann::json> j;
    for (const std::string& l : lines) j.push_back(nlohmann::json::parse(l));
    for (size_t i = 0; i < j.size(); ++i) {
        EXPECT_TRUE(j[i].contains("time"));
        EXPECT_EQ(j[i]["session"], j[0]["session"]);
        EXPECT_EQ(j[i]["seq"], static_cast<int>(i) + 1);
    }
    EXPECT_EQ(j[0]["type"], "screen");
    EXPECT_EQ(j[0]["name"], "Parked");
    EXPECT_EQ(j[1]["category"], "island_3");
    EXPECT_EQ(j[1]["action"], "fire");
    // A null label or value leaves the key out altogether instead of writing a JSON null.
    EXPECT_FALSE(j[1].contains("label") || j[1].contains("value"));
    EXPECT_EQ(j[2]["label"], "hull \"big\"\n");
    EXPECT_EQ(j[3]["value"], 7);
}

// What an earlier run left behind: nothing, whole lines, or a line cut short by a power cut.
TEST(AnalyticsFile, ANewRunStartsOnALineOfItsOwn) {
    const std::vector<std::pair<std::string, size_t>> before = {
        {"", 0},
        {"{\"type\":\"screen\",\"name\":\"Main\"}\n", 1},
        {"{\"type\":\"screen\",\"name\":\"Main\"}\n{\"type\":\"ev", 1},
    };
    for (const auto& [old, whole] : before) {
        TempDir t;
        const fs::path file = t.dir / "analytics.jsonl";
        // An empty text creates no file at all, so the first case starts without one. The
        // temporary stream closes at the end of this statement, before the writer opens the same
        // path.
        if (!old.empty()) std::ofstream(file) << old;
        {
            JsonlAnalytics a(file.string());
            a.SendScreen("Loader");
            a.SendScreen("Main");
        }
        size_t parsed = 0, broken = 0;
        std::vector<std::string> names;
        for (const std::string& l : Lines(file)) {
            try {
                names.push_back(nlohmann::json::parse(l).value("name", ""));
                ++parsed;
            } catch (const nlohmann::json::exception&) {
                ++broken;
            }
        }
        // In the cut-short case this is 1 + 2 = 3. If the first new report were glued to the
        // broken tail, both would fail to parse as one line and only 2 would be left.
        EXPECT_EQ(parsed, whole + 2) << old;
        EXPECT_EQ(broken, old.find("ev") != std::string::npos ? 1u : 0u) << old;
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names[names.size() - 2], "Loader");
        EXPECT_EQ(names.back(), "Main");
    }
}

TEST(AnalyticsFile, TheFileRotatesAtItsSizeAndKeepsOneOlder) {
    TempDir t;
    const fs::path file = t.dir / "analytics.jsonl";
    const int64_t limit = 4096;
    {
        JsonlAnalytics a(file.string(), limit);
        // Category and action alone take over 35 bytes a report, so 400 reports come to more than
        // 14000 bytes. Two files of 4096 cannot hold that, so the oldest reports have to go while
        // linesWritten still counts them.
        for (int i = 0; i < 400; ++i) a.SendEvent("island_" + std::to_string(i), "fire", nullptr, nullptr);
        EXPECT_EQ(a.linesWritten(), 400);
    }
    ASSERT_TRUE(fs::exists(file));
    ASSERT_TRUE(fs::exists(t.dir / "analytics.jsonl.1"));
    EXPECT_LE(static_cast<int64_t>(fs::file_size(file)), limit);
    EXPECT_LE(static_cast<int64_t>(fs::file_size(t.dir / "analytics.jsonl.1")), limit);
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(t.dir)) ++files;
    EXPECT_EQ(files, 2u);
    // The newest report is the last line of the current file, whole.
    const auto lines = Lines(file);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(nlohmann::json::parse(lines.back())["category"], "island_399");
}

TEST(AnalyticsFile, AFileThatCannotBeWrittenDropsReportsWithOneWarning) {
    TestWorld w;
    Log::StartCapture();
    // Directories cannot be created under /proc. Capture starts before the writer is built, so a
    // warning from the constructor and one from a later send would both be counted.
    JsonlAnalytics a("/proc/gullwake-cannot-write-here/analytics.jsonl");
    a.SendScreen("Main");
    a.SendScreen("Parked");
    int warnings = 0;
    for (const LogLine& l : Log::Captured()) warnings += l.level == LogLevel::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    Log::StopCapture();
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// Only a regular file is written: a FIFO under the name (nobody reading it) never blocks a
// report, and a rotation target that cannot be used turns rotation off once.
TEST(AnalyticsFile, OnlyARegularFileIsWrittenAndABadRotationTargetWarnsOnce) {
    TestWorld w;
    TempDir t;
    Log::StartCapture();
    auto warnings = [] {
        int n = 0;
        for (const LogLine& l : Log::Captured()) n += l.level == LogLevel::Warning ? 1 : 0;
        return n;
    };
    const fs::path fifo = t.dir / "fifo.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    {
        JsonlAnalytics a(fifo.string());
        a.SendScreen("Main");   // returns at once
        a.SendScreen("Parked");
        EXPECT_EQ(warnings(), 1);
    }
    const fs::path file = t.dir / "analytics.jsonl";
    fs::create_directories(t.dir / "analytics.jsonl.1" / "kept");   // a non-empty directory in the way
    {
        JsonlAnalytics a(file.string(), 4096);
        for (int i = 0; i < 200; ++i) a.SendEvent("island_" + std::to_string(i), "fire", nullptr, nullptr);
    }
    EXPECT_EQ(warnings(), 2) << "one warning for the rotation";
    EXPECT_EQ(Lines(file).size(), 200u) << "every report kept in the current file";
    EXPECT_TRUE(fs::exists(t.dir / "analytics.jsonl.1" / "kept"));
    Log::StopCapture();
}

}  // namespace
}  // namespace gw
