/*
 * Queues JSON commands and runs them from BeforeFrame, which the frame loop calls ahead of every
 * frame. Lines come in through AddLine, whether from Load or from PollInput. BeforeFrame waits for
 * the scene, ends the last frame's presses, lets a running autopilot or wait take the frame, and
 * only then hands commands to Run. Run acts through the hooks and the input queue, and leaves
 * waits, autopilots, presses and screenshots in member fields that decide when the next command
 * may start. ApplyLeadingSets has to come before the scene starts, or the scene reads the old
 * stored values.
 */
#include "game/debug/ScriptRunner.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Storage.h"
#include "game/combat/ShipCannonGroup.h"
#include "game/core/Difficulty.h"
#include "game/core/PlayersResources.h"
#include "game/debug/AutoPlayer.h"
#include "game/debug/ScriptHooks.h"
#include "game/localisation/Texts.h"
#include "game/ship/ShipPlayersParams.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/TransitionEffect.h"

namespace gw {

using nlohmann::json;

namespace {
constexpr double kFramesPerSecond = 60.0;
constexpr double kMaxStickAngle = 360.0;   // degrees either way: a full turn is the most a heading needs
constexpr double kMaxCoordinate = 1e6;     // units: far beyond any sea, still exact enough as a float

// A JSON number within [lo, hi] (so finite, and finite as a float too).
bool NumberIn(const json& v, double lo, double hi, double& out) {
    if (!v.is_number()) return false;
    // The number is written before the range is tested, so a caller must not use it after a false
    // return.
    out = v.get<double>();
    return std::isfinite(out) && out >= lo && out <= hi;
}
// Measured in real time, as the limit of a fight is.
constexpr double kSailToLimit = 120.0;   // seconds
constexpr double kSceneWaitLimit = 120.0;   // real seconds a script waits for its scene
}  // namespace

void ScriptRunner::Bad(int line, const std::string& why) {
    ++errors_;
    std::fprintf(err_, "script line %d: %s\n", line, why.c_str());
}

// The line is counted and recorded before it is looked at, so blank lines, comments and rejected
// lines still move the line number on and still reach source_ and onLine.
void ScriptRunner::AddLine(const std::string& text) {
    const int line = ++lines_;
    source_.push_back(text);
    if (onLine) onLine(text);
    size_t b = text.find_first_not_of(" \t\r");
    if (b == std::string::npos || text[b] == '#') return;  // blank lines and comments
    // With exceptions turned off, a syntax error comes back as a discarded value. Exactly one key
    // is required because Run takes the first key as the command: {"wait": 1, "release": true} is
    // refused whole.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.size() != 1) {
        Bad(line, "not a JSON object with one command");
        return;
    }
    commands_.push_back({line, std::move(j)});
}

void ScriptRunner::Load(std::istream& in) {
    std::string text;
    while (std::getline(in, text)) AddLine(text);
}

// The timeout holds for each poll until a whole line is in, so a fragment without its newline
// starts the wait again. After a line has come, the polls use 0 and only drain what is ready. The
// end of the input also returns true, even with no last line, so a loop that waits for commands
// must test following() as well.
bool ScriptRunner::PollInput(int timeoutMs) {
    bool got = false;
    while (followFd_ >= 0) {
        pollfd p{followFd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, got ? 0 : timeoutMs);
        // A signal cut the wait short; this is neither a timeout nor the end of the input.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buf[4096];
        const ssize_t n = ::read(followFd_, buf, sizeof buf);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {   // the end of the input (or a read that failed): the last line may lack its newline
            if (!partial_.empty()) AddLine(partial_);
            partial_.clear();
            if (n < 0) std::fprintf(err_, "script: the read from the pipe failed: %s\n", std::strerror(errno));
            // From here following() is false, which ends the loops that wait for input and lets
            // finished() become true. The descriptor itself is not closed here.
            followFd_ = -1;
            return true;
        }
        partial_.append(buf, static_cast<size_t>(n));
        // One read may hold several lines or end inside one. Each complete line is taken off the
        // front, and the remainder stays in partial_ until a later read brings its newline.
        for (size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
            AddLine(partial_.substr(0, nl));
            partial_.erase(0, nl + 1);
            got = true;
        }
    }
    return got;
}

bool ScriptRunner::Set(const json& v, int line) {
    if (!v.is_object() || !v.contains("key") || !v["key"].is_string() || v["key"].get<std::string>().empty()) {
        Bad(line, "set needs {\"key\": name, \"int\": n} or {\"key\": name, \"string\": s}");
        return true;
    }
    std::string key = v["key"];
    KeyValueStore& store = Storage::Current();
    // When a line has both values, an integer "int" wins. A fraction such as 1.5 is not an
    // integer, so it falls through to the "string" test.
    if (v.contains("int") && v["int"].is_number_integer()) {
        // Read as unsigned first: 18446744073709551615 read as a signed number would be -1.
        const bool tooBig = v["int"].is_number_unsigned() && v["int"].get<uint64_t>() > uint64_t{INT32_MAX};
        const int64_t n = tooBig ? 0 : v["int"].get<int64_t>();
        if (tooBig || n < INT32_MIN || n > INT32_MAX) {
            Bad(line, "set: the integer does not fit 32 bits");
            return true;
        }
        store.SetInt(key, static_cast<int32_t>(n));
    } else if (v.contains("string") && v["string"].is_string()) {
        store.SetString(key, v["string"].get<std::string>());
    } else {
        Bad(line, "set needs an \"int\" or a \"string\" value");
    }
    return true;
}

// Takes only the unbroken run of "set" commands at the head of the queue; the first other command
// stays queued, and any "set" after it runs in its turn from BeforeFrame. On a pipe this blocks
// until a command other than "set" arrives or the input ends, so the program at the other end must
// send one before it waits for output.
void ScriptRunner::ApplyLeadingSets() {
    // From a pipe the leading lines are waited for: the store is written before the scene starts.
    while (following() && commands_.empty()) PollInput(-1);
    while (!commands_.empty() && commands_.front().j.contains("set")) {
        Set(commands_.front().j["set"], commands_.front().line);
        commands_.pop_front();
        while (following() && commands_.empty()) PollInput(-1);
    }
}

json ScriptRunner::StateLine() {
    json s;
    // Rounded to milliseconds: 12.34567 becomes 12346 after the multiplication and 12.346 in the
    // line.
    s["t"] = std::round(Time::timeSinceLevelLoadD() * 1000.0) / 1000.0;
    // The null, zero and empty values from here on are defaults, so a reader finds these keys even
    // when no subsystem has registered a hook to fill them.
    s["pos"] = nullptr;
    s["yaw"] = nullptr;
    s["hp"] = nullptr;
    s["hp_max"] = nullptr;
    s["dead"] = false;
    s["gold"] = PlayersResources::gold().value();
    s["cargo"] = json::object();
    auto& p = ShipPlayersParams::Get();
    s["levels"] = {{"hull", p.Hull.value()},
                   {"sails", p.Sails.value()},
                   {"controls", p.Controls.value()},
                   {"cannons", p.Cannons.value()},
                   {"fishing", p.Fishing.value()}};
    s["islands_held"] = 0;
    s["islands_total"] = 0;
    s["explored"] = 0;
    s["zone"] = nullptr;
    s["enemies_alive"] = 0;
    s["windows"] = json::array();
    for (PopupWindow* w : PopupWindow::OpenWindows()) s["windows"].push_back(w->gameObject().name);
    s["paused"] = Time::timeScale() == 0.0f;
    s["scene"] = SceneManager::GetActiveScene().name();
    s["language"] = Texts::language();
    s["difficulty"] = Difficulty::Name(Difficulty::Current());
    const auto v = ShipCannonGroup::PlayerVolleys();
    // The volleys are indexed clockwise from the bow: 0 bow, 1 right, 2 stern, 3 left.
    s["volleys"] = {{"left", v[3]}, {"right", v[1]}, {"bow", v[0]}, {"stern", v[2]}};
    const std::string focus = FocusNavigator::FocusedPath();
    s["focus"] = focus.empty() ? json(nullptr) : json(focus);
    // The hooks run last and get the line by reference, so they can overwrite the defaults above
    // as well as add keys.
    for (auto& add : Hooks().stateFields) add(s);
    return s;
}

namespace {
// A control of the virtual pad: through the window's (or the headless run's) SDL pad when
// there is one, else straight into the engine's pad events.
bool SendPad(const std::string& control, float value) {
    // Once the hook is set its answer is final: a false from it is not followed by a try at the
    // engine's own events.
    if (Hooks().pad) return Hooks().pad(control, value);
    if (PadButton b = Input::PadButtonFromName(control); b != PadButton::Count) {
        // A button has no in-between: 1.0 is down, 0.0 is up, and exactly 0.5 counts as up.
        Input::QueuePadButton(b, value > 0.5f);
        return true;
    }
    if (PadAxis a = Input::PadAxisFromName(control); a != PadAxis::Count) {
        Input::QueuePadAxis(a, value);
        return true;
    }
    return false;
}
}  // namespace

void ScriptRunner::Pad(const json& v, int line) {
    if (v.is_string()) {
        const std::string b = v.get<std::string>();
        if (Input::PadButtonFromName(b) == PadButton::Count) {
            Bad(line, "unknown pad button '" + b + "'");
        } else if (!SendPad(b, 1.0f)) {
            Bad(line, "the virtual game controller is not available");
        } else {
            // Only a press that was really sent is noted for release. An axis is never noted, so
            // it keeps its value until something else moves it.
            padsToRelease_.push_back(b);
        }
        return;
    }
    double value = 0.0;
    // Each contains test must stand before the lookup it guards: v is const, and indexing a const
    // JSON object by an absent key is undefined.
    if (!v.is_object() || !v.contains("axis") || !v["axis"].is_string() || !v.contains("value") ||
        Input::PadAxisFromName(v["axis"].get<std::string>()) == PadAxis::Count || !NumberIn(v["value"], -1.0, 1.0, value)) {
        Bad(line, "pad needs a button name or {\"axis\": \"leftx\", \"value\": -1..1}");
        return;
    }
    if (!SendPad(v["axis"].get<std::string>(), static_cast<float>(value)))
        Bad(line, "the virtual game controller is not available");
}

// Starts a command and returns within the same frame, except for "autoplay", which plays its
// frames inside the call. A command with bad arguments is reported and dropped, and the script
// goes on with the next.
bool ScriptRunner::Run(const Command& c) {
    const json& j = c.j;
    ScriptHooks& h = Hooks();
    const std::string name = j.begin().key();
    const json& v = j.begin().value();
    if (name == "wait") {
        if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1e6) {
            Bad(c.line, "wait needs seconds, 0 or more");
            return true;
        }
        // Rounded to the nearest frame: 0.5 s gives 30 frames, while 0.008 s gives 0.48, so 0, and
        // does not wait at all.
        waitFrames_ = static_cast<int64_t>(std::llround(v.get<double>() * kFramesPerSecond));
        return true;
    }
    if (name == "stick") {
        double angle = 0.0, dist = 0.0;
        if (!v.is_object() || !v.contains("angle") || !v["angle"].is_number() || !v.contains("dist") ||
            !v["dist"].is_number()) {
            Bad(c.line, "stick needs {\"angle\": degrees, \"dist\": 0..1}");
            return true;
        }
        if (!NumberIn(v["angle"], -kMaxStickAngle, kMaxStickAngle, angle)) {
            Bad(c.line, "stick angle must be degrees from -360 to 360");
            return true;
        }
        if (!NumberIn(v["dist"], -kMaxCoordinate, kMaxCoordinate, dist)) {
            Bad(c.line, "stick dist must be a number from 0 to 1");
            return true;
        }
        // A push outside the range is clamped rather than refused: 1.5 holds the stick at 1 and
        // -0.2 at 0.
        const float held = static_cast<float>(std::clamp(dist, 0.0, 1.0));
        // The hook is tested before it is called, since calling an empty std::function throws. The
        // same holds for the other hooks used below.
        if (!h.holdStick || !h.holdStick(static_cast<float>(angle), held)) Bad(c.line, "there is no stick to hold");
        return true;
    }
    if (name == "release") {
        if (h.releaseStick) h.releaseStick();
        return true;
    }
    if (name == "tap") {
        if (!v.is_string()) {
            Bad(c.line, "tap needs a path");
            return true;
        }
        GameObject* go = GameObject::Find(v.get<std::string>());
        // A path that finds nothing, an empty hook and an object without a screen point all end in
        // the same report.
        std::optional<Vector2> at = go && h.screenPointOf ? h.screenPointOf(*go) : std::nullopt;
        if (!at) {
            Bad(c.line, "no interface object at '" + v.get<std::string>() + "'");
            return true;
        }
        // A finger of its own, so a held stick stays held.
        Input::QueuePointer({PointerEvent::Type::Down, 9, *at});
        Input::QueuePointer({PointerEvent::Type::Up, 9, *at});
        return true;
    }
    if (name == "park") {
        GameObject* go = h.parkButton ? h.parkButton() : nullptr;
        std::optional<Vector2> at = go && h.screenPointOf ? h.screenPointOf(*go) : std::nullopt;
        if (!at) {
            Bad(c.line, "there is no parking button to press (not in the parking zone of a held island)");
            return true;
        }
        // Press and lift are queued together, as for "tap", so nothing is left to release on the
        // next frame.
        Input::QueuePointer({PointerEvent::Type::Down, 9, *at});
        Input::QueuePointer({PointerEvent::Type::Up, 9, *at});
        return true;
    }
    if (name == "key") {
        Key k = v.is_string() ? Input::KeyFromName(v.get<std::string>()) : Key::Unknown;
        if (k == Key::Unknown) {
            Bad(c.line, "unknown key");
            return true;
        }
        Input::QueueKey(k, true);
        // Only the press has been queued; BeforeFrame sends the matching release ahead of the next
        // frame.
        keysToRelease_.push_back(static_cast<int>(k));
        return true;
    }
    if (name == "pad") {
        Pad(v, c.line);
        return true;
    }
    if (name == "sail_to" || name == "fight") {
        if (h.stopAutopilot && autopilot_) h.stopAutopilot();
        autopilot_ = false;
        if (name == "sail_to") {
            double x = 0.0, z = 0.0;
            if (!v.is_array() || v.size() != 2 || !NumberIn(v[0], -kMaxCoordinate, kMaxCoordinate, x) ||
                !NumberIn(v[1], -kMaxCoordinate, kMaxCoordinate, z)) {
                Bad(c.line, "sail_to needs [x, z] within a million units");
                return true;
            }
            if (!h.sailTo) {
                Bad(c.line, "there is no ship to sail");
                return true;
            }
            targetX_ = static_cast<float>(x);
            targetZ_ = static_cast<float>(z);
            autopilotKind_ = Autopilot::SailTo;
            autopilotLimit_ = kSailToLimit;
        } else {
            double seconds = 0.0;
            if (!NumberIn(v, 0.0, 1e6, seconds)) {
                Bad(c.line, "fight needs seconds, 0 or more");
                return true;
            }
            if (!h.fight) {
                Bad(c.line, "there is no ship to fight with");
                return true;
            }
            autopilotKind_ = Autopilot::Fight;
            // With 0 seconds the limit is already reached at the next BeforeFrame, which ends the
            // fight without calling its hook.
            autopilotLimit_ = seconds;
        }
        // Set only after every check has passed: the failures above return with it false, so the
        // script moves on. The hook gets its first call from the next BeforeFrame, because a set
        // flag ends the command loop.
        autopilot_ = true;
        autopilotStart_ = Time::realtimeSinceStartupD();   // real time: a paused autopilot still ends
        return true;
    }
    if (name == "set") return Set(v, c.line);
    if (name == "difficulty") {
        // Stored as the settings window stores it; applies to the next defence and raid.
        const std::optional<Difficulty::Level> l = v.is_string() ? Difficulty::Parse(v.get<std::string>()) : std::nullopt;
        if (l) Difficulty::Set(*l);
        else Bad(c.line, "difficulty needs \"easy\", \"normal\" or \"hard\"");
        return true;
    }
    if (name == "print") {
        std::string what = v.is_string() ? v.get<std::string>() : "";
        // The built-in names are tested first, so a printer registered as "state", "zones" or
        // "islands" would not be reached.
        if (what == "state") {
            std::fprintf(out_, "%s\n", StateLine().dump().c_str());
        } else if (what == "zones") {
            std::fprintf(out_, "%s\n", h.ZonesLine().dump().c_str());
        } else if (what == "islands") {
            json isl = h.islands ? h.islands() : json::array();
            std::fprintf(out_, "%s\n", isl.dump().c_str());
        } else if (auto it = h.printers.find(what); it != h.printers.end() && it->second) {
            std::fprintf(out_, "%s\n", it->second().dump().c_str());
        } else {
            std::string known = "\"state\", \"islands\", \"zones\"";
            for (const auto& [key, fn] : h.printers)
                if (fn) known += ", \"" + key + "\"";
            Bad(c.line, "print needs one of " + known);
        }
        // A program that drives the script through pipes waits for this line before it writes the
        // next command. Without the flush the text could stay in the stdio buffer, and both sides
        // would wait for each other.
        std::fflush(out_);
        return true;
    }
    if (name == "screenshot") {
        if (!v.is_string() || v.get<std::string>().empty()) {
            Bad(c.line, "screenshot needs a file name");
        } else if (!h.screenshot || !h.screenshot(v.get<std::string>())) {
            Bad(c.line, "screenshots need the window");
        } else {
            shotPending_ = true;   // drawn with this frame; the next line waits for the next one
        }
        return true;
    }
    if (name == "autoplay") {
        double seconds = 0.0;
        if (!NumberIn(v, 0.0, 1e6, seconds)) {
            Bad(c.line, "autoplay needs seconds of play, 0 to a million");
            return true;
        }
        if (!frameRunner_ || !h.sailTo || !h.fight) {
            Bad(c.line, "there is no ship to play with");
            return true;
        }
        // The player runs the frames itself until its time is up (or every island is held);
        // the script goes on after it.
        AutoPlayer player(frameRunner_);
        player.Play(seconds);
        // These go to the error stream but do not count in errors(), which counts what Bad
        // reports.
        for (const std::string& p : player.problems) std::fprintf(err_, "autoplay: %s\n", p.c_str());
        return true;
    }
    Bad(c.line, "unknown command '" + name + "'");
    return true;
}

void ScriptRunner::BeforeFrame() {
    if (following()) PollInput(0);   // what has come down the pipe since the last frame
    if (!started_) {
        const std::string& active = SceneManager::GetActiveScene().name();
        if (playScene_.empty() || active == playScene_) {
            // Kept from the first sighting only, because the start needs a later frame count. A
            // scene first seen at frame 10 cannot start the script in that call; frame 11 can, if
            // no curtain is running.
            if (sceneSeenFrame_ < 0) sceneSeenFrame_ = Time::frameCount();
            // After the scene's first frame, and once no curtain hides the screen (it takes the taps).
            TransitionEffect* curtain = TransitionEffect::instance();
            started_ = Time::frameCount() > sceneSeenFrame_ && !(curtain && curtain->IsRunning());
        } else if (Time::realtimeSinceStartupD() > kSceneWaitLimit) {
            // The limit applies only while another scene is active. Once the right scene is there,
            // a running curtain is waited for however long it takes.
            std::fprintf(err_, "script: the scene '%s' did not start in %.0f s; the script runs in '%s'\n",
                         playScene_.c_str(), kSceneWaitLimit, active.c_str());
            started_ = true;
        }
        if (!started_) return;
    }
    shotPending_ = false;   // the frame that took the picture has been drawn
    // Releases are queued before any new command runs, so two "key" lines for the same key reach
    // the game as down, up, down and not as two presses without a lift.
    for (int k : keysToRelease_) Input::QueueKey(static_cast<Key>(k), false);
    keysToRelease_.clear();
    for (const std::string& b : padsToRelease_) SendPad(b, 0.0f);
    padsToRelease_.clear();
    if (autopilot_) {
        ScriptHooks& h = Hooks();
        double elapsed = Time::realtimeSinceStartupD() - autopilotStart_;
        bool done = elapsed >= autopilotLimit_;
        if (!done) {
            // A hook that has become empty counts as finished, so the script does not sit out the
            // rest of the time limit. The hook is not called once the limit is reached.
            done = autopilotKind_ == Autopilot::SailTo ? (!h.sailTo || h.sailTo(Vector2(targetX_, targetZ_), elapsed))
                                                       : (!h.fight || h.fight(elapsed));
        }
        if (done) {
            // When the autopilot ends, control falls through, so the next command can run ahead of
            // this same frame.
            autopilot_ = false;
            if (h.stopAutopilot) h.stopAutopilot();
        } else {
            return;
        }
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // Commands that take no time, such as "stick" or "set", run one after another ahead of the
    // same frame. A wait of at least one frame, an autopilot, a press or a screenshot ends the
    // run.
    while (!commands_.empty() && waitFrames_ == 0 && !autopilot_) {
        Command c = std::move(commands_.front());
        commands_.pop_front();
        // Called before the command acts, so a listener hears of it ahead of its effects.
        if (onCommand) onCommand(c.line);
        Run(c);
        if (!keysToRelease_.empty() || !padsToRelease_.empty()) break;  // a key or button press lasts one frame
        if (shotPending_) break;             // the picture shows this frame, not the next line's doing
    }
    // The frame about to run is the first of the wait. With 3 frames set at frame 10, this leaves
    // 2, frames 11 and 12 count down to 0 and return, and the next command runs at frame 13.
    // Without this step each wait would last one frame too long.
    if (waitFrames_ > 0) --waitFrames_;
}

}  // namespace gw
