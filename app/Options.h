#pragma once
// The command line of the gullwake executable.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gw {

struct Options {
    bool headless = false;       // the window is the default; --headless runs without one
    bool headlessGiven = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    std::string dataDir;         // empty: DefaultDataDir()
    bool fresh = false;
    std::string scene = "loader";
    bool sceneGiven = false;
    int windowW = 1280, windowH = 720;
    bool windowGiven = false;
    std::string screenshot;
    std::string script;
    bool report = false;
    bool help = false;
    bool version = false;
    bool verbose = false;
    bool debug = false;          // the debug panel (F10) in a release build
    std::vector<std::pair<float, float>> clicks;   // --click X,Y: window pixels from the top-left
    std::string ads;             // --ads: ok, fail-load or fail-show; empty: GULLWAKE_ADS or ok
    std::string record;          // --record FILE: write the session down for an exact replay
    std::string replay;          // --replay FILE: play a recorded session back
};

// How a run ends, for scripts that start the game. --help and the manual page list them.
enum ExitCode : int {
    kExitOk = 0,
    kExitFailed = 1,    // the run played but something it was asked for failed (a screenshot not written)
    kExitUsage = 2,     // a bad option, value, scene or script: refused before anything is written
    kExitContent = 2,   // a game data file is missing or wrong (the message names the file and field)
    kExitDisplay = 3,   // no window or OpenGL context could be had
    kExitStore = 4,     // the player's store cannot be set up as asked (--fresh cannot set the old one aside)
};

// One command-line option: "--name" (a flag) or "--name VALUE" / "--name=VALUE". apply sets the
// option in Options, or returns false with why the value is wrong (shown as "bad value for
// --name: 'VALUE' (why)"). The table below is the whole command line: the parser and --help
// read it, so a new option is one more entry there.
struct OptionEntry {
    std::string name;    // without the leading "--"
    std::string value;   // the value's name in --help ("N", "FILE"); empty for a flag
    std::string help;    // the --help text; '\n' starts a continuation line
    std::function<bool(Options&, const std::string& value, std::string& why)> apply;
};
const std::vector<OptionEntry>& OptionTable();

// A line of --help and the manual page: the environment the game reads, its exit status.
struct HelpEntry {
    std::string name;
    std::string text;    // '\n' starts a continuation line
};
const std::vector<HelpEntry>& EnvironmentTable();
const std::vector<HelpEntry>& ExitStatusTable();

// Parses argv (getopt_long: "--opt VALUE" and "--opt=VALUE"; no abbreviations, no positional
// arguments). On a bad option or value, returns false and sets error to one line.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string UsageText();
std::string VersionText();

// Where the player's store lives unless --data-dir says: $XDG_DATA_HOME/gullwake when that is an
// absolute path (a relative one is ignored, as the XDG base directory rules say), else
// ~/.local/share/gullwake with the home from $HOME or, when that is unset or relative, from the
// password database. Empty when no home can be found.
std::string DefaultDataDir();

}  // namespace gw
