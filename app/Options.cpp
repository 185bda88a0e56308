/*
 * Turns the command line into an Options value and supplies the help text and the default data
 * directory. ParseOptions walks the arguments once from left to right, passes numeric text through
 * two strict parsers, and writes a field only after its value has been accepted. The first bad
 * argument ends the walk with a one-line error, while fields set by earlier arguments stay set.
 * Checks that need two options together or the game's content are left to the caller.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace gw {
namespace {
template <typename T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto r = std::from_chars(b, e, out);
    // The whole text must be consumed, so "12x" fails although 12 was read. A number too large for
    // T fails through ec.
    return r.ec == std::errc() && r.ptr == e;
}
// A plain decimal number and nothing else: no spaces, no hexadecimal, no "nan" or "inf"
// (strtod would take all of them).
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // The general format still takes an exponent, so "1e3" is 1000. The decimal point is a dot in
    // every locale.
    auto r = std::from_chars(b, e, out, std::chars_format::general);
    // from_chars itself accepts "inf" and "nan", so the isfinite test is what turns them away.
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}
}  // namespace

std::string UsageText() {
    return "Usage: gullwake [options]\n"
           "  --headless           run without a window\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of real time (a paused run ends too)\n"
           "  --seed N             seed the random generator\n"
           "  --data-dir DIR       keep the stored player data in DIR (default ~/.local/share/gullwake)\n"
           "  --fresh              start with an empty store (the old one is kept beside it)\n"
           "  --scene NAME         start in another scene (default loader, which goes on to main)\n"
           "  --window WxH         window size (default 1280x720)\n"
           "  --screenshot FILE    write a PNG of the last frame (window only)\n"
           "  --script FILE        play the JSON commands in FILE ('-' for standard input)\n"
           "  --report             print one JSON line of figures on exit\n"
           "  --verbose            print the game's log lines\n"
           "  --debug              allow the debug panel (F10) in a release build\n"
           "  --ads MODE           rewarded advertisements: ok (default), fail-load or fail-show (testing);\n"
           "                       GULLWAKE_ADS sets the same\n"
           "  --click X,Y          click the mouse at window pixel X,Y (from the top-left) at frame 10;\n"
           "                       repeat for more clicks, 10 frames apart\n"
           "  --help               show this text\n";
}

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset; otherwise the path would become
    // "/gullwake" at the root.
    if (xdg && *xdg) return std::string(xdg) + "/gullwake";
    const char* home = std::getenv("HOME");
    // Without a usable HOME the path is relative to the working directory.
    return std::string(home && *home ? home : ".") + "/.local/share/gullwake";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= argc) {
                error = "option " + a + " needs a value";
                return false;
            }
            // Advancing i here makes the loop step over the value: for "--frames 600" i goes from
            // 1 to 2, and the loop continues at 3. The next argument is taken whatever it looks
            // like, so "-" can be a script name.
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
            o.headlessGiven = true;
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 0) {
                error = "bad value for --frames: '" + v + "' (a whole number of frames, 0 or more)";
                return false;
            }
            // Zero is a real limit, distinct from an unset optional: the run then ends before its
            // first frame.
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return false;
            if (!ParseDouble(v, s) || s < 0 || s > 1e7) {
                error = "bad value for --seconds: '" + v + "' (seconds, 0 or more)";
                return false;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(v)) return false;
            // The unsigned type makes a minus sign a parse error, so no separate range test is
            // needed.
            if (!ParseNumber(v, n)) {
                error = "bad value for --seed: '" + v + "' (a whole number)";
                return false;
            }
            o.seed = n;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            // An empty dataDir means the default directory to the code that opens the store, so an
            // empty value must not pass as a chosen path.
            if (v.empty()) {
                error = "bad value for --data-dir: an empty path";
                return false;
            }
            o.dataDir = v;
        } else if (a == "--fresh") {
            o.fresh = true;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            o.scene = v;
        } else if (a == "--window") {
            if (!value(v)) return false;
            size_t x = v.find('x');
            int w = 0, h = 0;
            // The missing-separator test comes first because npos + 1 wraps to 0. For "1280x720" x
            // is 4, giving "1280" and "720"; "1280x720x2" fails on "720x2".
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 320 || h < 200 || w > 16384 || h > 16384) {
                error = "bad value for --window: '" + v + "' (WIDTHxHEIGHT, at least 320x200)";
                return false;
            }
            o.windowW = w;
            o.windowH = h;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            o.screenshot = v;
        } else if (a == "--script") {
            if (!value(v)) return false;
            o.script = v;
        } else if (a == "--report") {
            o.report = true;
        } else if (a == "--click") {
            if (!value(v)) return false;
            size_t comma = v.find(',');
            double x = 0, y = 0;
            if (comma == std::string::npos || !ParseDouble(v.substr(0, comma), x) || !ParseDouble(v.substr(comma + 1), y) ||
                x < 0 || y < 0 || x > 16384 || y > 16384) {
                error = "bad value for --click: '" + v + "' (X,Y in window pixels)";
                return false;
            }
            // Clicks add up in command-line order, which sets their frames; other repeated options
            // keep the last value.
            o.clicks.emplace_back(static_cast<float>(x), static_cast<float>(y));
        } else if (a == "--ads") {
            if (!value(v)) return false;
            if (v != "ok" && v != "fail-load" && v != "fail-show") {
                error = "bad value for --ads: '" + v + "' (ok, fail-load or fail-show)";
                return false;
            }
            o.ads = v;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--debug") {
            o.debug = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later bad option still fails instead of showing the
            // help.
            o.help = true;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace gw
