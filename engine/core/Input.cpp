#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>

#include "engine/core/RunContext.h"

namespace gw {
namespace {
constexpr size_t kKeys = static_cast<size_t>(Key::Count);
struct InputState {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    std::vector<std::pair<Key, bool>> queuedKeys;
    std::vector<PointerEvent> queuedPointers;
    std::vector<PointerEvent> pointers;
    std::vector<bool> queuedFocus, focus;
    std::map<int, Vector2> fingerPos;
    std::map<int, bool> fingerHeld;
    constexpr static size_t kPadButtons = static_cast<size_t>(PadButton::Count);
    constexpr static size_t kPadAxes = static_cast<size_t>(PadAxis::Count);
    std::array<bool, kPadButtons> padHeld{}, padDown{};
    std::array<float, kPadAxes> axes{};
    std::vector<std::pair<PadButton, bool>> queuedPad;
    std::vector<std::pair<PadAxis, float>> queuedAxes;
    bool padConnected = false;
    std::string padName;
    float deadZone = 0.15f, exponent = 1.0f;
    float queuedWheel = 0.0f, wheel = 0.0f;
    Vector2 queuedWheelAt{0.0f}, wheelAt{0.0f};
    Event<> dispatch;
};
InputState& St() { return RunState<InputState>(); }

struct ScreenState {
    int w = 1280, h = 720;
    float dpi = 96.0f;
    bool fullscreen = false;
    bool sleepAllowed = false;
};
ScreenState& Sc() { return RunState<ScreenState>(); }
}  // namespace

namespace Input {
bool GetKey(Key k) { return St().held[static_cast<size_t>(k)]; }
bool GetKeyDown(Key k) { return St().down[static_cast<size_t>(k)]; }
bool GetKeyUp(Key k) { return St().up[static_cast<size_t>(k)]; }
const std::vector<PointerEvent>& PointerEvents() { return St().pointers; }
bool PointerHeld(int finger) {
    auto& m = St().fingerHeld;
    auto it = m.find(finger);
    return it != m.end() && it->second;
}
Vector2 PointerPosition(int finger) {
    auto& m = St().fingerPos;
    auto it = m.find(finger);
    return it == m.end() ? Vector2(0.0f) : it->second;
}
bool BackPressed() { return GetKeyDown(Key::Escape) || GetPadButtonDown(PadButton::B); }

bool GetPadButton(PadButton b) { return b < PadButton::Count && St().padHeld[static_cast<size_t>(b)]; }
bool GetPadButtonDown(PadButton b) { return b < PadButton::Count && St().padDown[static_cast<size_t>(b)]; }
float PadAxisValue(PadAxis a) { return a < PadAxis::Count ? St().axes[static_cast<size_t>(a)] : 0.0f; }
bool PadConnected() { return St().padConnected; }
std::string PadName() { return St().padName; }

void SetStickResponse(float deadZone, float exponent) {
    St().deadZone = std::clamp(deadZone, 0.0f, 0.9f);
    St().exponent = std::clamp(exponent, 0.25f, 4.0f);
}

Vector2 PadStick() {
    const InputState& s = St();
    Vector2 raw(s.axes[static_cast<size_t>(PadAxis::LeftX)], -s.axes[static_cast<size_t>(PadAxis::LeftY)]);
    float len = glm::length(raw);
    // A radial dead zone: the stick's rest wobble reads nothing in any direction, and the
    // push past it is rescaled so full stays full.
    if (len <= s.deadZone || len <= 0.0f) return Vector2(0.0f);
    float pushed = std::min(1.0f, (len - s.deadZone) / (1.0f - s.deadZone));
    return raw / len * std::pow(pushed, s.exponent);
}

namespace {
constexpr const char* kPadButtonNames[] = {"a",          "b",           "x",           "y",           "back",
                                           "guide",      "start",       "leftstick",   "rightstick",  "leftshoulder",
                                           "rightshoulder", "dpup",     "dpdown",      "dpleft",      "dpright",
                                           "lefttrigger", "righttrigger"};
constexpr const char* kPadAxisNames[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
static_assert(std::size(kPadButtonNames) == static_cast<size_t>(PadButton::Count));
static_assert(std::size(kPadAxisNames) == static_cast<size_t>(PadAxis::Count));
constexpr float kTriggerPressed = 0.5f;   // a trigger pulled past half way is a press
}  // namespace

const char* PadButtonName(PadButton b) { return b < PadButton::Count ? kPadButtonNames[static_cast<size_t>(b)] : ""; }

PadButton PadButtonFromName(const std::string& name) {
    for (size_t i = 0; i < std::size(kPadButtonNames); ++i)
        if (name == kPadButtonNames[i]) return static_cast<PadButton>(i);
    return PadButton::Count;
}

PadAxis PadAxisFromName(const std::string& name) {
    for (size_t i = 0; i < std::size(kPadAxisNames); ++i)
        if (name == kPadAxisNames[i]) return static_cast<PadAxis>(i);
    return PadAxis::Count;
}

Vector2 SteerAxis() {
    Vector2 a{0.0f};
    if (GetKey(Key::W) || GetKey(Key::Up)) a.y += 1.0f;
    if (GetKey(Key::S) || GetKey(Key::Down)) a.y -= 1.0f;
    if (GetKey(Key::D) || GetKey(Key::Right)) a.x += 1.0f;
    if (GetKey(Key::A) || GetKey(Key::Left)) a.x -= 1.0f;
    Vector2 g = PadStick();
    if (glm::length(g) > glm::length(a)) a = g;
    float len = glm::length(a);
    if (len > 1.0f) a /= len;
    return a;
}

Key KeyFromName(const std::string& nameIn) {
    std::string n;
    for (char c : nameIn) n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    static const std::map<std::string, Key> named = {
        {"escape", Key::Escape}, {"esc", Key::Escape}, {"back", Key::Escape}, {"space", Key::Space},
        {"enter", Key::Enter},   {"return", Key::Enter}, {"tab", Key::Tab},   {"backspace", Key::Backspace},
        {"up", Key::Up},         {"down", Key::Down},    {"left", Key::Left}, {"right", Key::Right},
        {"shift", Key::LeftShift}, {"ctrl", Key::LeftCtrl}};
    auto it = named.find(n);
    if (it != named.end()) return it->second;
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (n[0] - '0'));
    if (n.size() >= 2 && n[0] == 'f') {
        int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + f - 1);
    }
    return Key::Unknown;
}

std::string KeyName(Key k) {
    const int i = static_cast<int>(k);
    if (k >= Key::A && k <= Key::Z) return std::string(1, static_cast<char>('a' + (i - static_cast<int>(Key::A))));
    if (k >= Key::Num0 && k <= Key::Num9) return std::string(1, static_cast<char>('0' + (i - static_cast<int>(Key::Num0))));
    if (k >= Key::F1 && k <= Key::F12) return "f" + std::to_string(i - static_cast<int>(Key::F1) + 1);
    switch (k) {
        case Key::Escape: return "escape";
        case Key::Space: return "space";
        case Key::Enter: return "enter";
        case Key::Tab: return "tab";
        case Key::Backspace: return "backspace";
        case Key::Up: return "up";
        case Key::Down: return "down";
        case Key::Left: return "left";
        case Key::Right: return "right";
        case Key::LeftShift: return "shift";
        case Key::LeftCtrl: return "ctrl";
        default: return "";
    }
}

void QueueKey(Key k, bool down) { St().queuedKeys.emplace_back(k, down); }
void QueuePointer(const PointerEvent& e) { St().queuedPointers.push_back(e); }
void QueueFocus(bool focused) { St().queuedFocus.push_back(focused); }
void QueuePadButton(PadButton b, bool down) {
    if (b < PadButton::Count) St().queuedPad.emplace_back(b, down);
}
void QueuePadAxis(PadAxis a, float value) {
    if (a < PadAxis::Count && std::isfinite(value)) St().queuedAxes.emplace_back(a, std::clamp(value, -1.0f, 1.0f));
}
void SetPadConnected(bool connected, const std::string& name) {
    St().padConnected = connected;
    St().padName = connected ? name : std::string();
}
void QueueWheel(float steps, Vector2 at) {
    if (!std::isfinite(steps)) return;
    St().queuedWheel += steps;
    St().queuedWheelAt = at;
}
float WheelSteps() { return St().wheel; }
Vector2 WheelPosition() { return St().wheelAt; }
const std::vector<bool>& FocusChanges() { return St().focus; }

void BeginFrame() {
    InputState& s = St();
    s.down.fill(false);
    s.up.fill(false);
    for (auto [k, d] : s.queuedKeys) {
        size_t i = static_cast<size_t>(k);
        if (d && !s.held[i]) s.down[i] = true;
        if (!d && s.held[i]) s.up[i] = true;
        s.held[i] = d;
    }
    s.queuedKeys.clear();
    s.pointers.swap(s.queuedPointers);
    s.queuedPointers.clear();
    for (const PointerEvent& e : s.pointers) {
        s.fingerPos[e.finger] = e.position;
        if (e.type == PointerEvent::Type::Down) s.fingerHeld[e.finger] = true;
        if (e.type == PointerEvent::Type::Up) s.fingerHeld[e.finger] = false;
    }
    s.padDown.fill(false);
    auto padChange = [&s](size_t i, bool d) {
        if (d && !s.padHeld[i]) s.padDown[i] = true;
        s.padHeld[i] = d;
    };
    for (auto [b, d] : s.queuedPad) padChange(static_cast<size_t>(b), d);
    s.queuedPad.clear();
    for (auto [a, v] : s.queuedAxes) {
        s.axes[static_cast<size_t>(a)] = v;
        if (a == PadAxis::TriggerLeft) padChange(static_cast<size_t>(PadButton::LeftTrigger), v > kTriggerPressed);
        if (a == PadAxis::TriggerRight) padChange(static_cast<size_t>(PadButton::RightTrigger), v > kTriggerPressed);
    }
    s.queuedAxes.clear();
    s.wheel = s.queuedWheel;
    s.wheelAt = s.queuedWheelAt;
    s.queuedWheel = 0.0f;
    s.focus.swap(s.queuedFocus);
    s.queuedFocus.clear();
}

Event<>& onDispatch() { return St().dispatch; }
}  // namespace Input

namespace Screen {
int width() { return Sc().w; }
int height() { return Sc().h; }
float dpi() { return Sc().dpi; }
void SetSize(int w, int h) {
    Sc().w = std::max(1, w);
    Sc().h = std::max(1, h);
}
void SetDpi(float d) { Sc().dpi = d; }
bool fullScreen() { return Sc().fullscreen; }
void SetFullScreen(bool on) { Sc().fullscreen = on; }
bool sleepAllowed() { return Sc().sleepAllowed; }
void SetSleepAllowed(bool a) { Sc().sleepAllowed = a; }
}  // namespace Screen
}  // namespace gw
