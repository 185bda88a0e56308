/*
 * Keeps input in two halves: queues that the backend or a script fills at any moment, and the
 * current frame's view that the getters read. BeginFrame moves one into the other, so it must run
 * once per frame before anything reads, and answers stay the same until its next call. The gamepad
 * axis and the Screen values bypass the queues and change at once. Both state structs are fetched
 * through RunState on each access.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "engine/core/RunContext.h"

namespace gw {
namespace {
// Count is the last enumerator, so the arrays have a slot for every key, including Unknown at 0.
// Keys are used as indexes unchecked.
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
    Vector2 gamepad{0.0f};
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
// The position outlives the finger's release; a finger never seen gives the zero vector.
Vector2 PointerPosition(int finger) {
    auto& m = St().fingerPos;
    auto it = m.find(finger);
    return it == m.end() ? Vector2(0.0f) : it->second;
}
bool BackPressed() { return GetKeyDown(Key::Escape); }

// Opposite keys cancel. The stick replaces the keys only when it is pushed further than they are,
// so a tie goes to the keys. W with D gives (1, 1), of length 1.41, which is scaled to about
// (0.71, 0.71) so that diagonals are no stronger.
Vector2 SteerAxis() {
    Vector2 a{0.0f};
    if (GetKey(Key::W) || GetKey(Key::Up)) a.y += 1.0f;
    if (GetKey(Key::S) || GetKey(Key::Down)) a.y -= 1.0f;
    if (GetKey(Key::D) || GetKey(Key::Right)) a.x += 1.0f;
    if (GetKey(Key::A) || GetKey(Key::Left)) a.x -= 1.0f;
    Vector2 g = St().gamepad;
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
    // A lone "f" has already been taken as the letter. "f12" gives F1 + 11, while "f13" falls
    // through to Unknown.
    if (n.size() >= 2 && n[0] == 'f') {
        int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + f - 1);
    }
    return Key::Unknown;
}

void QueueKey(Key k, bool down) { St().queuedKeys.emplace_back(k, down); }
void QueuePointer(const PointerEvent& e) { St().queuedPointers.push_back(e); }
void QueueFocus(bool focused) { St().queuedFocus.push_back(focused); }
void SetGamepadAxis(Vector2 axis) { St().gamepad = axis; }
const std::vector<bool>& FocusChanges() { return St().focus; }

// Key changes are replayed in order against held, so a press and release queued in the same frame
// set both down and up and leave held false. A repeated press of a held key sets nothing.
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
    // Swapping hands over the queued events and lets the old buffer's memory be reused. The
    // references given out by PointerEvents show the new frame's events from here on.
    s.pointers.swap(s.queuedPointers);
    s.queuedPointers.clear();
    for (const PointerEvent& e : s.pointers) {
        s.fingerPos[e.finger] = e.position;
        if (e.type == PointerEvent::Type::Down) s.fingerHeld[e.finger] = true;
        if (e.type == PointerEvent::Type::Up) s.fingerHeld[e.finger] = false;
    }
    s.focus.swap(s.queuedFocus);
    s.queuedFocus.clear();
}

Event<>& onDispatch() { return St().dispatch; }
}  // namespace Input

namespace Screen {
int width() { return Sc().w; }
int height() { return Sc().h; }
float dpi() { return Sc().dpi; }
// Kept at 1 or more, so dividing by the width or height is defined.
void SetSize(int w, int h) {
    Sc().w = std::max(1, w);
    Sc().h = std::max(1, h);
}
void SetDpi(float d) { Sc().dpi = d; }
bool fullScreen() { return Sc().fullscreen; }
// Stores the wish only; SdlWindow::ApplyFullScreen compares it with the window's mode and makes
// the switch.
void SetFullScreen(bool on) { Sc().fullscreen = on; }
bool sleepAllowed() { return Sc().sleepAllowed; }
void SetSleepAllowed(bool a) { Sc().sleepAllowed = a; }
}  // namespace Screen
}  // namespace gw
