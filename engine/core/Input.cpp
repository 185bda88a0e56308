/*
 * Turns queued input events into a per-frame picture of keys, pointers, pad, wheel and focus, and
 * keeps the screen's settings beside it. The queueing functions append to one list. BeginFrame
 * then takes that list, passes it through the frame filter and applies it event by event to the
 * shared InputState. The reading functions look only at that state, so what they report changes
 * when BeginFrame runs, not when something is queued. The pad's name, the stick response and the
 * Screen setters are exceptions that take effect at once.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <cstring>
#include <map>

#include "engine/core/RunContext.h"

namespace gw {
namespace {
// Array size for the key tables, indexed directly by Key. Slot 0 (Key::Unknown) stays false
// because Apply rejects codes of 0 and below.
constexpr size_t kKeys = static_cast<size_t>(Key::Count);
// Two lifetimes are mixed here. held, padHeld, axes and the finger maps carry over from frame to
// frame, while down, up, padDown, pointers, focus and wheel describe a single frame and are
// emptied by BeginFrame.
struct InputState {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    std::vector<InputEvent> queued;       // waiting for the next frame
    std::vector<InputEvent> frame;        // applied this frame
    std::vector<PointerEvent> pointers;
    std::vector<bool> focus;
    std::map<int, Vector2> fingerPos;
    std::map<int, bool> fingerHeld;
    constexpr static size_t kPadButtons = static_cast<size_t>(PadButton::Count);
    constexpr static size_t kPadAxes = static_cast<size_t>(PadAxis::Count);
    std::array<bool, kPadButtons> padHeld{}, padDown{};
    std::array<float, kPadAxes> axes{};
    bool padConnected = false;
    std::string padName;
    float deadZone = 0.15f, exponent = 1.0f;
    float wheel = 0.0f;
    Vector2 wheelAt{0.0f};
    int screenW = 0, screenH = 0;         // the screen size the last frame began with
    Input::FrameFilter filter;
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
    // Looked up with find rather than operator[], so asking about a finger that never touched does
    // not add an entry; it reads as not held.
    auto& m = St().fingerHeld;
    auto it = m.find(finger);
    return it != m.end() && it->second;
}
// The position outlives the release: Apply updates it on Up as well and never erases it. A finger
// not seen yet gives (0, 0).
Vector2 PointerPosition(int finger) {
    auto& m = St().fingerPos;
    auto it = m.find(finger);
    return it == m.end() ? Vector2(0.0f) : it->second;
}
bool BackPressed() { return GetKeyDown(Key::Escape) || GetPadButtonDown(PadButton::B); }

// The range check matters because PadButtonFromName answers Count for an unknown name, which would
// index one past the array. Such a button reads as not pressed.
bool GetPadButton(PadButton b) { return b < PadButton::Count && St().padHeld[static_cast<size_t>(b)]; }
bool GetPadButtonDown(PadButton b) { return b < PadButton::Count && St().padDown[static_cast<size_t>(b)]; }
float PadAxisValue(PadAxis a) { return a < PadAxis::Count ? St().axes[static_cast<size_t>(a)] : 0.0f; }
bool PadConnected() { return St().padConnected; }
std::string PadName() { return St().padName; }

void SetStickResponse(float deadZone, float exponent) {
    // The 0.9 ceiling keeps the divisor 1 - deadZone in PadStick at 0.1 or more.
    St().deadZone = std::clamp(deadZone, 0.0f, 0.9f);
    St().exponent = std::clamp(exponent, 0.25f, 4.0f);
}

Vector2 PadStick() {
    const InputState& s = St();
    // The y axis is negated because the raw value grows downwards, while callers expect up to be
    // positive.
    Vector2 raw(s.axes[static_cast<size_t>(PadAxis::LeftX)], -s.axes[static_cast<size_t>(PadAxis::LeftY)]);
    float len = glm::length(raw);
    // A radial dead zone: the stick's rest wobble reads nothing in any direction, and the
    // push past it is rescaled so full stays full.
    if (len <= s.deadZone || len <= 0.0f) return Vector2(0.0f);
    // With a dead zone of 0.15, a push of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and an exponent
    // of 2 turns that into 0.25. The cap at 1 handles corners, where a raw (1, 1) has length 1.41.
    // The direction is kept, since only the length is reshaped.
    float pushed = std::min(1.0f, (len - s.deadZone) / (1.0f - s.deadZone));
    return raw / len * std::pow(pushed, s.exponent);
}

namespace {
// Indexed by PadButton, so the order must match the enum. The asserts below catch a missing or
// extra name but not two swapped ones.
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
    // The stronger source wins outright instead of being added. On a tie the keys stay, and
    // opposite keys held together cancel to zero, which lets the stick take over.
    if (glm::length(g) > glm::length(a)) a = g;
    float len = glm::length(a);
    // W and D together make (1, 1), which becomes about (0.71, 0.71), so diagonals are no faster
    // than straight moves. Shorter vectors are left alone to keep partial stick pushes.
    if (len > 1.0f) a /= len;
    return a;
}

Key KeyFromName(const std::string& nameIn) {
    std::string n;
    // The cast to unsigned char is required: tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char c : nameIn) n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    static const std::map<std::string, Key> named = {
        {"escape", Key::Escape}, {"esc", Key::Escape}, {"back", Key::Escape}, {"space", Key::Space},
        {"enter", Key::Enter},   {"return", Key::Enter}, {"tab", Key::Tab},   {"backspace", Key::Backspace},
        {"up", Key::Up},         {"down", Key::Down},    {"left", Key::Left}, {"right", Key::Right},
        {"shift", Key::LeftShift}, {"ctrl", Key::LeftCtrl}};
    auto it = named.find(n);
    if (it != named.end()) return it->second;
    // Relies on A to Z being consecutive in Key; the digits and function keys below depend on the
    // same layout.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (n[0] - '0'));
    // A lone "f" has already returned as the letter. "f3" parses to 3 and gives F1 + 3 - 1 = F3,
    // while "f13" falls outside the range and ends as Unknown.
    if (n.size() >= 2 && n[0] == 'f') {
        int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + f - 1);
    }
    return Key::Unknown;
}

// Gives one name per key, so aliases do not survive a round trip: "esc" reads as Key::Escape,
// which is written back as "escape". Unknown and Count give an empty string.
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

void Queue(const InputEvent& e) { St().queued.push_back(e); }
void QueueKey(Key k, bool down) { Queue({InputEvent::Kind::Key, static_cast<uint8_t>(down), static_cast<int32_t>(k), {}}); }
void QueuePointer(const PointerEvent& e) {
    Queue({InputEvent::Kind::Pointer, static_cast<uint8_t>(e.type), e.finger, e.position});
}
void QueueFocus(bool focused) { Queue({InputEvent::Kind::Focus, static_cast<uint8_t>(focused), 0, {}}); }
void QueuePadButton(PadButton b, bool down) {
    if (b < PadButton::Count) Queue({InputEvent::Kind::PadButton, static_cast<uint8_t>(down), static_cast<int32_t>(b), {}});
}
void QueuePadAxis(PadAxis a, float value) {
    // NaN has to be refused before the clamp, because it compares false with both bounds and would
    // pass straight through.
    if (a < PadAxis::Count && std::isfinite(value))
        Queue({InputEvent::Kind::PadAxis, 0, static_cast<int32_t>(a), {std::clamp(value, -1.0f, 1.0f), 0.0f}});
}
void SetPadConnected(bool connected, const std::string& name) {
    // The name changes immediately, while PadConnected() follows at the next BeginFrame.
    St().padName = connected ? name : std::string();   // for the eye only; the connection is an input
    Queue({InputEvent::Kind::PadConnected, static_cast<uint8_t>(connected), 0, {}});
}
void QueueWheel(float steps, Vector2 at) {
    if (!std::isfinite(steps)) return;
    int32_t bits = 0;
    // value is taken by the screen point, so the step count travels in code as its raw 32 bits.
    // Apply copies them back the same way, which keeps fractional steps exact.
    std::memcpy(&bits, &steps, sizeof bits);
    Queue({InputEvent::Kind::Wheel, 0, bits, at});
}
float WheelSteps() { return St().wheel; }
Vector2 WheelPosition() { return St().wheelAt; }
const std::vector<bool>& FocusChanges() { return St().focus; }

const std::vector<InputEvent>& FrameEvents() { return St().frame; }
void SetFrameFilter(FrameFilter filter) { St().filter = std::move(filter); }

// Swapping leaves the queue empty, so the events taken here reach no frame unless they are queued
// again.
std::vector<InputEvent> TakeQueued() {
    std::vector<InputEvent> out;
    out.swap(St().queued);
    return out;
}

namespace {
// Marks a press only on the change from released to held, so a repeated "down" does not count
// twice. Buttons and triggers share it.
void PadChange(InputState& s, size_t i, bool d) {
    if (d && !s.padHeld[i]) s.padDown[i] = true;
    s.padHeld[i] = d;
}

// Checks codes and actions again even though some queueing functions already do, because events
// can also arrive through Queue directly or be put in place by the frame filter.
void Apply(InputState& s, const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key: {
            if (e.code <= 0 || e.code >= static_cast<int32_t>(kKeys)) return;   // a key this build does not know
            size_t i = static_cast<size_t>(e.code);
            bool d = e.action != 0;
            // The edges are judged against held as each event is applied. A press and release
            // within one frame therefore sets both down and up while held ends false, and a quick
            // tap is not lost.
            if (d && !s.held[i]) s.down[i] = true;
            if (!d && s.held[i]) s.up[i] = true;
            s.held[i] = d;
            return;
        }
        case InputEvent::Kind::Pointer: {
            // Guards the cast below, so only Down, Move and Up can come out of it.
            if (e.action > static_cast<uint8_t>(PointerEvent::Type::Up)) return;
            PointerEvent p{static_cast<PointerEvent::Type>(e.action), e.code, e.value};
            s.pointers.push_back(p);
            s.fingerPos[p.finger] = p.position;
            if (p.type == PointerEvent::Type::Down) s.fingerHeld[p.finger] = true;
            if (p.type == PointerEvent::Type::Up) s.fingerHeld[p.finger] = false;
            return;
        }
        case InputEvent::Kind::Focus: s.focus.push_back(e.action != 0); return;
        case InputEvent::Kind::PadAxis: {
            if (e.code < 0 || e.code >= static_cast<int32_t>(PadAxis::Count)) return;
            const auto a = static_cast<PadAxis>(e.code);
            const float v = std::clamp(e.value.x, -1.0f, 1.0f);
            s.axes[static_cast<size_t>(a)] = v;
            // An analogue trigger also drives its button: moving from 0.4 to 0.6 is a press, a
            // further move to 0.9 is not a new one, and exactly 0.5 counts as released.
            if (a == PadAxis::TriggerLeft) PadChange(s, static_cast<size_t>(PadButton::LeftTrigger), v > kTriggerPressed);
            if (a == PadAxis::TriggerRight) PadChange(s, static_cast<size_t>(PadButton::RightTrigger), v > kTriggerPressed);
            return;
        }
        case InputEvent::Kind::PadButton:
            if (e.code >= 0 && e.code < static_cast<int32_t>(PadButton::Count)) PadChange(s, static_cast<size_t>(e.code), e.action != 0);
            return;
        case InputEvent::Kind::PadConnected:
            s.padConnected = e.action != 0;
            // Also covers a disconnect that did not come through SetPadConnected, such as one
            // supplied by the filter.
            if (!s.padConnected) s.padName.clear();
            return;
        case InputEvent::Kind::Wheel: {
            float steps = 0.0f;
            std::memcpy(&steps, &e.code, sizeof steps);
            if (!std::isfinite(steps)) return;
            // Turns within one frame add up, so 1 followed by 2 reads as 3; the position kept is
            // that of the last turn.
            s.wheel += steps;
            s.wheelAt = e.value;
            return;
        }
        case InputEvent::Kind::ScreenSize:
            Screen::SetSize(static_cast<int>(e.value.x), static_cast<int>(e.value.y));
            return;
    }
}
}  // namespace

// Call once per frame, before anything reads input. Lists returned by reference, such as
// PointerEvents and FrameEvents, are refilled here, so their contents hold only until the next
// call.
void BeginFrame() {
    InputState& s = St();
    s.down.fill(false);
    s.up.fill(false);
    s.padDown.fill(false);
    s.pointers.clear();
    s.focus.clear();
    s.wheel = 0.0f;
    s.frame.clear();
    // frame was just cleared, so the swap hands an empty list to queued. Anything queued from here
    // on, even by the filter, waits for the next frame.
    s.frame.swap(s.queued);
    // A new screen size is an input too (the interface lays out anew): noted in front of the
    // frame's events, so a recording carries window resizes like everything else.
    if (Screen::width() != s.screenW || Screen::height() != s.screenH) {
        // screenW and screenH start at 0 while the screen is at least 1 by 1, so the first frame
        // carries a size event even without a resize.
        s.frame.insert(s.frame.begin(), {InputEvent::Kind::ScreenSize, 0, 0,
                                         Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))});
    }
    // Must run after the size event is added and before anything is applied, so the filter sees
    // the complete list and its changes decide what the frame reads.
    if (s.filter) s.filter(s.frame);
    for (const InputEvent& e : s.frame) Apply(s, e);
    // Read back after applying, because a ScreenSize event may itself have set the size.
    // Remembering the earlier one would report that change again next frame.
    s.screenW = Screen::width();
    s.screenH = Screen::height();
}

// Hands out the stored event itself, so subscribers and whoever raises it share one listener list.
Event<>& onDispatch() { return St().dispatch; }
}  // namespace Input

namespace Screen {
int width() { return Sc().w; }
int height() { return Sc().h; }
float dpi() { return Sc().dpi; }
void SetSize(int w, int h) {
    // A size of 0 by 0 is stored as 1 by 1, which keeps an aspect ratio computed from it free of
    // division by zero.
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
