#include "engine/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <thread>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/scene/Engine.h"

extern char** environ;

namespace gw::Device {
namespace {
struct DeviceState {
    std::function<int64_t()> clock;
    bool held = false;
    int64_t heldAt = 0;
    std::function<bool(const std::string&)> openHandler;
    bool quit = false;
    std::string systemLanguage;   // set by tests; empty: from the environment
};
DeviceState& St() { return RunState<DeviceState>(); }

int64_t RealLocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The local date and time taken as they are, counted as if they were UTC.
    return static_cast<int64_t>(timegm(&tm));
}
}  // namespace

int64_t UnheldLocalNow() {
    auto& c = St().clock;
    return c ? c() : RealLocalNow();
}
int64_t LocalNow() {
    DeviceState& s = St();
    return s.held ? s.heldAt : UnheldLocalNow();
}
void SetLocalClock(std::function<int64_t()> clock) { St().clock = std::move(clock); }
void HoldLocalClock(int64_t seconds) {
    St().held = true;
    St().heldAt = seconds;
}
void ReleaseLocalClock() { St().held = false; }

void SetScreenSleep(bool allowed) { Screen::SetSleepAllowed(allowed); }
bool screenSleepAllowed() { return Screen::sleepAllowed(); }

std::string SystemLanguage() {
    if (!St().systemLanguage.empty()) return St().systemLanguage;
    // The first of these set and not empty decides, as in gettext; "ru_RU.UTF-8" and
    // "es:en" read by their first two letters.
    const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* v : vars) {
        const char* val = std::getenv(v);
        if (!val || !*val) continue;
        std::string s(val);
        std::string code = s.substr(0, 2);
        static const std::pair<const char*, const char*> names[] = {
            {"en", "English"}, {"ru", "Russian"},  {"es", "Spanish"}, {"de", "German"},     {"fr", "French"},
            {"it", "Italian"}, {"pt", "Portuguese"}, {"zh", "Chinese"}, {"ja", "Japanese"}, {"ko", "Korean"},
            {"uk", "Ukrainian"}, {"pl", "Polish"}, {"tr", "Turkish"}};
        for (const auto& [c, name] : names)
            if (code == c) return name;
        return "English";   // "C", "POSIX" and languages the game has no name for
    }
    return "English";
}

void SetSystemLanguage(const std::string& language) { St().systemLanguage = language; }

void Quit() {
    St().quit = true;
    if (Engine* e = Engine::Current()) e->quitRequested = true;
}
bool quitRequested() { return St().quit; }

namespace {
// The schemes the game opens: web pages and the two app stores.
constexpr const char* kSchemes[] = {"https://", "http://", "market://", "itms-apps://"};
constexpr size_t kMaxAddress = 2048;

// A host of the device itself or of a private network, written as a name or an IPv4
// literal; IPv6 literals ("[...]") and bare numbers are refused as well.
bool IsLocalHost(std::string host) {
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host.empty() || host.front() == '[') return true;
    if (host == "localhost" || (host.size() > 10 && host.compare(host.size() - 10, 10, ".localhost") == 0)) return true;
    if (host.find_first_not_of("0123456789.") == std::string::npos) {
        unsigned a = 0, b = 0, c = 0, d = 0;
        char tail = 0;
        if (std::sscanf(host.c_str(), "%3u.%3u.%3u.%3u%c", &a, &b, &c, &d, &tail) != 4 || a > 255 || b > 255 || c > 255 || d > 255)
            return true;   // a number that is not a plain dotted quad
        return a == 0 || a == 10 || a == 127 || (a == 169 && b == 254) || (a == 172 && b >= 16 && b <= 31) ||
               (a == 192 && b == 168) || (a == 100 && b >= 64 && b <= 127);
    }
    return host.rfind("0x", 0) == 0;   // a hexadecimal address
}
}  // namespace

bool IsAllowedAddress(const std::string& url, AddressKind kind) {
    if (url.size() > kMaxAddress) return false;
    size_t rest = 0;
    for (const char* p : kSchemes) {
        const size_t n = std::char_traits<char>::length(p);
        if (url.compare(0, n, p) == 0) rest = n;
    }
    const bool web = rest == 8 || (rest == 7 && url.compare(0, 7, "http://") == 0);
    if (rest != 0 && kind == AddressKind::Secure && url.compare(0, 8, "https://") != 0) return false;
    if (rest != 0 && kind != AddressKind::Store && !web) return false;
    // A scheme we know, followed by a host or store path that starts with a letter or digit
    // ("https:///etc/passwd" names no host).
    if (rest == 0 || rest >= url.size() || !std::isalnum(static_cast<unsigned char>(url[rest]))) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c >= 0x7F) return false;   // no spaces, controls or raw bytes
        // No shell metacharacters or quotes: xdg-open is itself a shell script that hands the
        // address on to other programs, so nothing that a shell could read is passed at all.
        if (std::strchr("\"'`\\<>|;$(){}*!^", static_cast<char>(c)) != nullptr) return false;
    }
    if (web) {
        const size_t end = url.find_first_of("/?#", rest);
        const std::string authority = url.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
        if (authority.find('@') != std::string::npos) return false;   // no user or password
        if (IsLocalHost(authority.substr(0, authority.find(':')))) return false;
    }
    return true;
}

bool OpenURL(const std::string& url, AddressKind kind) {
    if (!IsAllowedAddress(url, kind)) {
        // Say what was refused without echoing a huge or hostile address whole.
        const std::string shown = url.size() > 120 ? url.substr(0, 120) + "..." : url;
        std::string printable;
        for (unsigned char c : shown) printable += (c < 0x20 || c >= 0x7F) ? '?' : static_cast<char>(c);
        Log::Warning("Refused to open address '{0}' ({1} characters)", printable, url.size());
        return false;
    }
    if (auto& h = St().openHandler) return h(url);
    // An argument vector, never a shell: the address cannot become a command.
    pid_t pid = 0;
    char prog[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog, arg.data(), nullptr};
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("Cannot open address: xdg-open is not available");
        return false;
    }
    // xdg-open ends as soon as it has handed the address on; collect it so no zombie is left.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    Log::Info("Opening address {0}", url);
    return true;
}

bool LaunchApp(const std::string& packageId, std::string* error) {
    // The desktop has no apps by package: the caller falls back to the store page.
    const std::string why = "apps cannot be launched by package on this device (" + packageId + ")";
    if (error) *error = why;
    Log::Info("Launching app {0} is not available on this device", packageId);
    return false;
}

void SetOpenHandler(std::function<bool(const std::string&)> handler) { St().openHandler = std::move(handler); }
std::string ExecutableDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

}  // namespace gw::Device
