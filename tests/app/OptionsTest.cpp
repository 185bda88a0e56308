// The command line: both value spellings, whole names only, one-line refusals, and the folder
// the store goes to when --data-dir is not given.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Options.h"

using namespace gw;

namespace {
// Runs ParseOptions on a made-up command line. The arguments are taken by value because argv needs
// writable characters that outlive the call.
bool Parse(std::vector<std::string> args, Options& o, std::string& error) {
    args.insert(args.begin(), "gullwake");
    // The pointers are collected only after the program name is inserted, since the insertion may
    // move the strings. The closing null is not counted in argc.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return ParseOptions(static_cast<int>(args.size()), argv.data(), o, error);
}

// Sets or unsets environment variables for one test and puts them back after it.
class ScopedEnv {
public:
    // A null value unsets the variable, while an empty string sets it to nothing; the tests need
    // both.
    void Set(const char* name, const char* value) {
        // Only the first Set of a name saves the old value, so a second one cannot replace the
        // original with the test's own. The text is copied because setenv may invalidate what
        // getenv returned.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    // nullopt marks a variable that did not exist, so the destructor removes it instead of leaving
    // it empty.
    std::map<std::string, std::optional<std::string>> saved_;
};

// The home folder from the password database, whatever HOME says; empty when the user has no
// entry.
std::string PasswdHome() {
    passwd* p = getpwuid(getuid());
    return p && p->pw_dir ? p->pw_dir : "";
}
}  // namespace

TEST(Options, BothValueSpellingsAndEveryKindOfEntry) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--frames=5", "--seconds", "2.5", "--seed=7", "--data-dir", "/tmp/d", "--scene=sea_test",
                       "--window=800x600", "--click", "10,20", "--click=30,40", "--ads=fail-show", "--script=-",
                       "--headless", "--fresh", "--report", "-h"},
                      o, error))
        << error;
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scene, "sea_test");
    EXPECT_EQ(o.windowW, 800);
    EXPECT_EQ(o.windowH, 600);
    ASSERT_EQ(o.clicks.size(), 2u);
    // The second click came in the = spelling, so repeated options add up in order across both
    // spellings.
    EXPECT_EQ(o.clicks[1].first, 30.0f);
    EXPECT_EQ(o.ads, "fail-show");
    EXPECT_EQ(o.script, "-");
    EXPECT_TRUE(o.headless && o.headlessGiven && o.fresh && o.report && o.help);
    EXPECT_FALSE(o.version);
}

TEST(Options, RefusalsAreOneLineNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Each refusal must match to the letter. Both value spellings appear, and the message quotes
    // the name without its value: --fr=5 is reported as '--fr'. After a bare -- even --frames=5
    // counts as a plain argument, which is refused.
    const Case cases[] = {
        {{"--frames", "5.5"}, "bad value for --frames: '5.5' (a whole number of frames, 0 or more)"},
        {{"--frames=-1"}, "bad value for --frames: '-1' (a whole number of frames, 0 or more)"},
        {{"--seconds=nan"}, "bad value for --seconds: 'nan' (seconds, 0 or more)"},
        {{"--window", "100x100"}, "bad value for --window: '100x100' (WIDTHxHEIGHT, at least 320x200)"},
        {{"--ads=maybe"}, "bad value for --ads: 'maybe' (ok, fail-load or fail-show)"},
        {{"--data-dir="}, "bad value for --data-dir: '' (an empty value)"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--head"}, "unknown option '--head' (see --help)"},          // no abbreviations
        {{"--fr=5"}, "unknown option '--fr' (see --help)"},            // ambiguous or not, refused
        {{"-x"}, "unknown option '-x' (see --help)"},
        {{"--headless", "extra"}, "unexpected argument 'extra' (see --help)"},
        {{"--", "--frames=5"}, "unexpected argument '--frames=5' (see --help)"},
    };
    for (const Case& c : cases) {
        // Fresh options and error text for each case, so nothing left by one refusal can satisfy
        // the next.
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
        EXPECT_EQ(error, c.error) << c.args[0];
    }
}

TEST(Options, ParsingStartsOverEachTime) {
    // getopt keeps its place in globals: a second parse must not carry on from the first.
    for (int round = 0; round < 2; ++round) {
        Options o;
        std::string error;
        ASSERT_TRUE(Parse({"--frames", "3", "--version"}, o, error)) << error;
        EXPECT_EQ(o.frames, 3);
        EXPECT_TRUE(o.version);
    }
}

TEST(Options, HelpListsEveryOptionTheEnvironmentAndTheExitCodes) {
    const std::string help = UsageText();
    for (const OptionEntry& s : OptionTable()) {
        // The space after the name makes the match whole: a longer option that merely starts with
        // the same letters does not count. An option with a value must show its placeholder right
        // behind the name.
        EXPECT_NE(help.find("  --" + s.name + (s.value.empty() ? " " : " " + s.value + " ")), std::string::npos) << s.name;
        EXPECT_FALSE(s.help.empty()) << s.name;
    }
    for (const char* env : {"XDG_DATA_HOME", "HOME", "GW_CONTENT_DIR", "GULLWAKE_ADS", "GULLWAKE_VSYNC", "LANG"})
        EXPECT_NE(help.find(env), std::string::npos) << env;
    EXPECT_NE(help.find("Exit status:"), std::string::npos);
    // rfind from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(VersionText().rfind("gullwake ", 0), 0u);
}

TEST(DefaultDataDir, FollowsXdgAndFindsTheHome) {
    const std::string passwdHome = PasswdHome();
    // An empty home would turn the expected paths below into ones at the root, so the test stops
    // here.
    ASSERT_FALSE(passwdHome.empty());
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // Besides relative paths, the cases cover an empty XDG_DATA_HOME, treated like an unset one,
    // and a HOME ending in a slash, which must not give a double slash.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/gullwake"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/gullwake"},   // a relative XDG_DATA_HOME is ignored
        {"", "/home/p/", "/home/p/.local/share/gullwake"},
        {nullptr, nullptr, passwdHome + "/.local/share/gullwake"},       // HOME unset: the password database
        {nullptr, "", passwdHome + "/.local/share/gullwake"},
        {nullptr, "somewhere", passwdHome + "/.local/share/gullwake"},   // nor a relative HOME
    };
    for (const Case& c : cases) {
        // Made anew in each round, so its destructor restores the real environment before the next
        // case.
        ScopedEnv env;
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        EXPECT_EQ(DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}
