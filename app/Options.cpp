/*
 * Turns argv into an Options value and builds the texts for --help and --version. One static table
 * drives both: ParseOptions makes getopt_long's array from it and hands each value to the matching
 * entry's apply, while UsageText walks the same entries for its rows. The readers set their fields
 * only once the whole value has passed, and otherwise fill why, which ParseOptions wraps into a
 * one-line error. Checks that need two options together, such as --screenshot with --headless, are
 * left to main.
 */
#include "Options.h"

#include <getopt.h>
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#ifndef GW_VERSION
#define GW_VERSION "0.0.0"
#endif

namespace gw {
namespace {
// from_chars reports overflow through ec and stops at the first character it cannot use, so the
// ptr test refuses "12x", where out already holds 12. Callers may read out only after true. It
// skips no spaces and takes no plus sign, and no minus for an unsigned T.
template <typename T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}
// A plain decimal number and nothing else: no spaces, no hexadecimal, no "nan" or "inf"
// (strtod would take all of them).
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // An exponent is fine, so "1e3" reads as 1000. "0x10" stops after the 0 and fails the ptr
    // test; "inf" parses and is dropped by isfinite.
    auto r = std::from_chars(b, e, out, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

using Apply = std::function<bool(Options&, const std::string&, std::string&)>;

// The kinds of entry in the table: a flag, a text value that may not be empty, a whole number in
// a range, and anything else with its own reader.
OptionEntry Flag(std::string name, std::string help, bool Options::*field) {
    return {std::move(name), "", std::move(help), [field](Options& o, const std::string&, std::string&) {
                o.*field = true;
                return true;
            }};
}
OptionEntry Text(std::string name, std::string value, std::string help, std::string Options::*field) {
    return {std::move(name), std::move(value), std::move(help), [field](Options& o, const std::string& v, std::string& why) {
                // In Options an empty string means the option was not given, so "--record=" must
                // fail here rather than pass unnoticed.
                if (v.empty()) {
                    why = "an empty value";
                    return false;
                }
                o.*field = v;
                return true;
            }};
}
// hint is kept as a bare pointer, so it has to outlive the table; string literals do. For int64_t
// "-1" parses and then fails against min 0, while for uint64_t ParseNumber itself refuses the
// sign.
template <typename T>
OptionEntry Whole(std::string name, std::string value, std::string help, std::optional<T> Options::*field, T min,
                 const char* hint) {
    return {std::move(name), std::move(value), std::move(help), [field, min, hint](Options& o, const std::string& v, std::string& why) {
                T n = 0;
                if (!ParseNumber(v, n) || n < min) {
                    why = hint;
                    return false;
                }
                o.*field = n;
                return true;
            }};
}
OptionEntry Custom(std::string name, std::string value, std::string help, Apply apply) {
    return {std::move(name), std::move(value), std::move(help), std::move(apply)};
}

bool ReadSeconds(Options& o, const std::string& v, std::string& why) {
    double s = 0;
    // ParseDouble has dropped nan, which would slip through these comparisons. A value above 1e7
    // is refused with the same hint.
    if (!ParseDouble(v, s) || s < 0 || s > 1e7) {
        why = "seconds, 0 or more";
        return false;
    }
    o.seconds = s;
    return true;
}
bool ReadWindow(Options& o, const std::string& v, std::string& why) {
    size_t x = v.find('x');
    int w = 0, h = 0;
    // The split is at the first x: "800x600" gives 800 and 600, and "800x600x2" fails because
    // "600x2" is not a number. The npos test has to come first, as x + 1 would wrap to 0. The
    // fields are written only after every check, so a refused value changes nothing.
    if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 320 ||
        h < 200 || w > 16384 || h > 16384) {
        why = "WIDTHxHEIGHT, at least 320x200";
        return false;
    }
    o.windowW = w;
    o.windowH = h;
    o.windowGiven = true;
    return true;
}
bool ReadClick(Options& o, const std::string& v, std::string& why) {
    size_t comma = v.find(',');
    double x = 0, y = 0;
    if (comma == std::string::npos || !ParseDouble(v.substr(0, comma), x) || !ParseDouble(v.substr(comma + 1), y) ||
        x < 0 || y < 0 || x > 16384 || y > 16384) {
        why = "X,Y in window pixels";
        return false;
    }
    // Each --click adds to the list, and its place there decides the frame at which
    // QueueDebugClicks sends it.
    o.clicks.emplace_back(static_cast<float>(x), static_cast<float>(y));
    return true;
}
bool ReadAds(Options& o, const std::string& v, std::string& why) {
    if (v != "ok" && v != "fail-load" && v != "fail-show") {
        why = "ok, fail-load or fail-show";
        return false;
    }
    o.ads = v;
    return true;
}

}  // namespace

const std::vector<OptionEntry>& OptionTable() {
    // Built on the first call and kept until the program ends, so ParseOptions can lend the names'
    // c_str() to getopt_long. The order here is the order in --help.
    static const std::vector<OptionEntry> table = {
        Custom("headless", "", "run without a window",
               [](Options& o, const std::string&, std::string&) { return o.headless = o.headlessGiven = true; }),
        Whole<int64_t>("frames", "N", "stop after N frames", &Options::frames, 0, "a whole number of frames, 0 or more"),
        Custom("seconds", "S",
               "stop after S seconds of the run's clock, which goes on while the game\nis paused: in the window the wall "
               "clock; headless the simulated clock,\n1/60 s a frame however fast the frames run (300 frames for 5)",
               ReadSeconds),
        Whole<uint64_t>("seed", "N", "seed the random generator", &Options::seed, 0, "a whole number"),
        Text("data-dir", "DIR", "keep the stored player data in DIR (default ~/.local/share/gullwake)", &Options::dataDir),
        Flag("fresh", "start with an empty store (the old one is kept beside it)", &Options::fresh),
        Custom("scene", "NAME", "start in another scene (default loader, which goes on to main)",
               [](Options& o, const std::string& v, std::string& why) {
                   if (v.empty()) {
                       why = "an empty value";
                       return false;
                   }
                   o.scene = v;
                   // scene starts as "loader", so the text alone cannot tell whether --scene was
                   // given; OptionsReplayRefuses needs the flag. The assignment yields true, which
                   // is also apply's success. Whether the scene exists is checked later, in main.
                   return o.sceneGiven = true;
               }),
        Custom("window", "WxH", "window size (default 1280x720)", ReadWindow),
        Text("screenshot", "FILE", "write a PNG of the last frame (window only)", &Options::screenshot),
        Text("script", "FILE", "play the JSON commands in FILE ('-' for standard input)", &Options::script),
        Flag("report", "print one JSON line of figures on exit", &Options::report),
        Text("record", "FILE", "write the session to FILE, for --replay to play it back exactly", &Options::record),
        Text("replay", "FILE",
             "play a recorded session back, headless or in a window (Space pauses, 1, 2 and 4\n"
             "set the speed, the right arrow steps a paused replay by a frame, Escape ends it);\n"
             "its store goes into --data-dir (the old one kept beside it), else stays in memory",
             &Options::replay),
        Flag("verbose", "print the game's log lines", &Options::verbose),
        Flag("debug", "allow the debug panel (F10) in a release build", &Options::debug),
        Custom("ads", "MODE", "rewarded advertisements: ok (default), fail-load or fail-show (testing);\nGULLWAKE_ADS sets the same",
               ReadAds),
        Custom("click", "X,Y",
               "click the mouse at window pixel X,Y (from the top-left) at frame 10;\nrepeat for more clicks, 10 frames apart",
               ReadClick),
        Flag("version", "print the version and exit", &Options::version),
        Flag("help", "show this text (also -h)", &Options::help),
    };
    return table;
}

const std::vector<HelpEntry>& EnvironmentTable() {
    // Help text only: a row here does not make the game read a variable.
    static const std::vector<HelpEntry> table = {
        {"XDG_DATA_HOME", "the store is kept in $XDG_DATA_HOME/gullwake (an absolute path; default\n~/.local/share/gullwake)"},
        {"HOME", "the home folder (else the one in the password database)"},
        {"GW_CONTENT_DIR", "read the game data from this folder when none is installed beside the game"},
        {"GULLWAKE_ADS", "as --ads"},
        {"GULLWAKE_VSYNC", "0 turns off vsync and the frame cap (for measuring)"},
        {"LANGUAGE, LC_ALL, LC_MESSAGES, LANG", "the first one set picks the language until the player chooses one"},
        {"DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER", "where the window opens (SDL reads these and its other variables)"},
    };
    return table;
}

const std::vector<HelpEntry>& ExitStatusTable() {
    // kExitUsage and kExitContent are both 2, so one row describes both.
    static const std::vector<HelpEntry> table = {
        {std::to_string(kExitOk), "the run ended normally"},
        {std::to_string(kExitFailed), "the run played, but a screenshot it was asked for could not be written, or a\nreplay went another way than its recording"},
        {std::to_string(kExitUsage), "a bad option, value, scene or script, or a missing or wrong game data file;\nnothing is written to the store"},
        {std::to_string(kExitDisplay), "no window could be opened (no display or no OpenGL 3.3)"},
        {std::to_string(kExitStore), "the store cannot be set up as asked (--fresh cannot set the old store aside)"},
    };
    return table;
}

std::string UsageText() {
    // Two columns: the name, padded to the help text's column, which continuation lines keep.
    auto row = [](std::string head, const std::string& text, size_t column) {
        // At least one space must separate the columns: with column 23 a head of 22 characters is
        // padded to 23, and one of 23 or more gets a line of its own with the text below it.
        if (head.size() + 1 > column) head += "\n" + std::string(column, ' ');
        else head.resize(column, ' ');
        std::string body = text;
        // The step passes the newline and the column spaces just put in; without it find would
        // meet the same newline again and the loop would not end. With column 5, a newline at 10
        // sends the next search to 16.
        for (size_t at = 0; (at = body.find('\n', at)) != std::string::npos; at += column + 1)
            body.replace(at, 1, "\n" + std::string(column, ' '));
        return head + body + "\n";
    };
    std::string out = "Usage: gullwake [options]\nOptions take their value as --opt VALUE or --opt=VALUE.\n";
    for (const OptionEntry& s : OptionTable()) out += row("  --" + s.name + (s.value.empty() ? "" : " " + s.value), s.help, 23);
    out += "Environment:\n";
    for (const HelpEntry& e : EnvironmentTable()) out += row("  " + e.name, e.text, 23);
    out += "Exit status:\n";
    for (const HelpEntry& e : ExitStatusTable()) out += row("  " + e.name, e.text, 5);
    return out;
}

std::string VersionText() { return std::string("gullwake ") + GW_VERSION + "\n"; }

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/gullwake";
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') {
        home = h;
    } else {
        // No usable HOME (a service, env -i): the password database knows the home folder.
        long size = sysconf(_SC_GETPW_R_SIZE_MAX);
        // sysconf gives -1 when the system names no limit, so a fixed size is used then.
        std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
        passwd entry{};
        passwd* found = nullptr;
        // A return of 0 with found still null means that no entry matches the user. pw_dir points
        // into buffer, so it is copied into home before buffer goes out of scope.
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
            found->pw_dir[0] == '/')
            home = found->pw_dir;
    }
    if (home.empty()) return "";
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    // For "/" the prefix is dropped, giving "/.local/share/gullwake" without a double slash;
    // "/home/u//" has by now become "/home/u".
    return (home == "/" ? "" : home) + "/.local/share/gullwake";
}

// Options are applied as they are met, so a repeated --seed keeps the last value, and after false
// o still holds what came before the bad argument.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    const std::vector<OptionEntry>& table = OptionTable();
    // getopt_long's value for table entry i is kFirst + i, clear of the short option 'h'.
    constexpr int kFirst = 256;
    std::vector<option> longs;
    for (size_t i = 0; i < table.size(); ++i)
        longs.push_back({table[i].name.c_str(), table[i].value.empty() ? no_argument : required_argument, nullptr,
                         kFirst + static_cast<int>(i)});
    longs.push_back({nullptr, 0, nullptr, 0});

    // "+": stop at the first argument that is no option (refused below); ":": report a missing
    // value apart from an unknown option. optind 0 starts getopt over, so parsing can be repeated.
    opterr = 0;
    optind = 0;
    const std::string optstring = "+:h";
    for (;;) {
        // Read before the call, because getopt_long moves optind on, by two for "--frames 5".
        // token is then the option as it was typed.
        int at = optind > 0 ? optind : 1;   // the argument getopt_long reads next
        int c = getopt_long(argc, argv, optstring.c_str(), longs.data(), nullptr);
        // -1 comes at the end, at the first argument that is no option, and after "--"; the test
        // below the loop finds out whether anything is left.
        if (c == -1) break;
        std::string token = at < argc ? argv[at] : "";
        if (c == 'h') {
            o.help = true;
        } else if (c == ':') {
            error = optopt >= kFirst ? "option --" + table[optopt - kFirst].name + " needs a value"
                                     : std::string("option -") + static_cast<char>(optopt) + " needs a value";
            return false;
        } else if (c == '?') {
            // optopt tells three cases apart. A flag given a value leaves its entry's number:
            // "--fresh=1" gives 256 + 5, and table[5] is fresh. An unknown short option leaves its
            // letter, and an unknown or ambiguous long one leaves 0, with optind already past it.
            if (optopt >= kFirst) {
                error = "option --" + table[optopt - kFirst].name + " takes no value";
            } else if (optopt != 0) {
                error = std::string("unknown option '-") + static_cast<char>(optopt) + "' (see --help)";
            } else {
                std::string unknown = argv[optind - 1];
                error = "unknown option '" + unknown.substr(0, unknown.find('=')) + "' (see --help)";
            }
            return false;
        } else {
            const OptionEntry& entry = table[c - kFirst];
            // getopt_long takes any unambiguous abbreviation; the game takes whole names only, so that a
            // script's options keep their meaning when options are added.
            std::string whole = "--" + entry.name;
            // rfind at position 0 is a prefix test: "--frames=5" passes, while "--fram=5", which
            // getopt_long matched to frames, does not.
            if (token != whole && token.rfind(whole + "=", 0) != 0) {
                error = "unknown option '" + token.substr(0, token.find('=')) + "' (see --help)";
                return false;
            }
            std::string value = optarg ? optarg : "", why;
            if (!entry.apply(o, value, why)) {
                error = "bad value for --" + entry.name + ": '" + value + "' (" + why + ")";
                return false;
            }
        }
    }
    // For "gullwake --fresh extra" optind stops at 2 while argc is 3, so "extra" is refused.
    if (optind < argc) {
        error = "unexpected argument '" + std::string(argv[optind]) + "' (see --help)";
        return false;
    }
    return true;
}

}  // namespace gw
