#pragma once
// The command line of the gullwake executable.
#include <cstdint>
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
    std::string dataDir;         // empty: $XDG_DATA_HOME/gullwake or ~/.local/share/gullwake
    bool fresh = false;
    std::string scene = "loader";
    int windowW = 1280, windowH = 720;
    std::string screenshot;
    std::string script;
    bool report = false;
    bool help = false;
    bool verbose = false;
    bool debug = false;          // the debug panel (F10) in a release build
    std::vector<std::pair<float, float>> clicks;   // --click X,Y: window pixels from the top-left
    std::string ads;             // --ads: ok, fail-load or fail-show; empty: GULLWAKE_ADS or ok
};

// Parses argv. On a bad option or value, returns false and sets error to one line.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string UsageText();
std::string DefaultDataDir();

}  // namespace gw
