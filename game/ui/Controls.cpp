/*
 * Keeps the key of each action in per-run state and answers whether an action's key or pad button
 * went down. The first use fills the keys from the fixed table and then from the key-value store;
 * Bind and RestoreDefaults change the state and the store together, so the two agree. FocusStep
 * adds the left stick to the focus directions and works out its steps once a frame, with the
 * result shared by the calls of that frame.
 */
#include "game/ui/Controls.h"

#include <array>
#include <cmath>

#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/storage/Storage.h"

namespace gw {
namespace {
constexpr size_t kActions = static_cast<size_t>(GameAction::Count);

// A row's place in the table is its action's number, so both must change order together. The id is
// part of the storage key: renaming it loses the key a player has stored under the old one.
struct Binding {
    const char* id;
    Key key;
    PadButton pad;
};
// The default keys and the pad's buttons, in GameAction's order.
constexpr std::array<Binding, kActions> kBindings = {{
    {"fire_left", Key::Q, PadButton::LeftShoulder},
    {"fire_right", Key::E, PadButton::RightShoulder},
    {"fire_bow", Key::Z, PadButton::RightTrigger},
    {"fire_stern", Key::C, PadButton::LeftTrigger},
    {"ammo", Key::R, PadButton::X},
    {"action", Key::F, PadButton::Y},
    {"map", Key::M, PadButton::Back},
    {"pause", Key::P, PadButton::Start},
    {"next_tab", Key::Tab, PadButton::RightShoulder},
    {"press", Key::Enter, PadButton::A},
    {"focus_up", Key::Up, PadButton::DpadUp},
    {"focus_down", Key::Down, PadButton::DpadDown},
    {"focus_left", Key::Left, PadButton::DpadLeft},
    {"focus_right", Key::Right, PadButton::DpadRight},
}};

struct ControlsState {
    bool loaded = false;
    std::array<Key, kActions> keys{};
    // The left stick as focus steps: the direction it is held in, and when the next step is due.
    int stickDir = -1;
    // Measured on the real-time clock, so the stick goes on repeating while game time stands
    // still.
    double nextStickStep = 0.0;
    int64_t stickFrame = -1;
    int stickStepDir = -1;   // the direction stepped this frame, -1 for none
};
ControlsState& ControlsSt() {
    ControlsState& s = RunState<ControlsState>();
    if (!s.loaded) {
        s.loaded = true;
        KeyValueStore& store = Storage::Current();
        for (size_t i = 0; i < kActions; ++i) {
            s.keys[i] = kBindings[i].key;
            // Fixed actions stay on the table's key whatever the store holds.
            if (static_cast<int>(i) >= Controls::kRebindable) continue;
            Key k = Input::KeyFromName(store.GetString(std::string("key_") + kBindings[i].id, ""));
            // A stored name that gives Unknown or a kept key leaves the default set above.
            if (k != Key::Unknown && !Controls::IsKeptKey(k)) s.keys[i] = k;
        }
        // Two actions stored on one key (an edited store): the later one gets its default back.
        for (size_t i = 0; i < static_cast<size_t>(Controls::kRebindable); ++i)
            for (size_t j = 0; j < i; ++j)
                if (s.keys[j] == s.keys[i]) s.keys[i] = kBindings[i].key;
    }
    return s;
}

constexpr double kStickFirstRepeat = 0.45;   // real seconds the stick is held before the focus steps again
constexpr double kStickRepeat = 0.2;
constexpr float kStickStep = 0.6f;           // how far over the stick must be
}  // namespace

namespace Controls {

// These four lookups accept any value: Count or beyond gives an empty id, Key::Unknown or
// PadButton::Count.
const char* Id(GameAction a) { return a < GameAction::Count ? kBindings[static_cast<size_t>(a)].id : ""; }
Key DefaultKey(GameAction a) { return a < GameAction::Count ? kBindings[static_cast<size_t>(a)].key : Key::Unknown; }
Key KeyFor(GameAction a) { return a < GameAction::Count ? ControlsSt().keys[static_cast<size_t>(a)] : Key::Unknown; }
PadButton PadFor(GameAction a) { return a < GameAction::Count ? kBindings[static_cast<size_t>(a)].pad : PadButton::Count; }

// Unknown counts as kept, so Bind refuses it. The F key test needs F1 to F12 to be consecutive in
// Key.
bool IsKeptKey(Key k) {
    switch (k) {
        case Key::Unknown: case Key::Escape: case Key::Enter: case Key::Tab:
        case Key::W: case Key::A: case Key::S: case Key::D:
        case Key::Up: case Key::Down: case Key::Left: case Key::Right: return true;
        default: return k >= Key::F1 && k <= Key::F12;
    }
}

// Takes effect at once and in the store. From the defaults, binding FireLeft to E gives fire_left
// E and fire_right Q, and both are written. Binding an action to the key it already has only
// stores it again.
bool Bind(GameAction a, Key k) {
    const int i = static_cast<int>(a);
    if (i >= kRebindable || IsKeptKey(k)) return false;
    ControlsState& s = ControlsSt();
    const Key old = s.keys[static_cast<size_t>(i)];
    KeyValueStore& store = Storage::Current();
    for (int j = 0; j < kRebindable; ++j) {
        if (j == i || s.keys[static_cast<size_t>(j)] != k) continue;
        s.keys[static_cast<size_t>(j)] = old;   // the two change places
        store.SetString(std::string("key_") + kBindings[static_cast<size_t>(j)].id, Input::KeyName(old));
    }
    s.keys[static_cast<size_t>(i)] = k;
    store.SetString(std::string("key_") + kBindings[static_cast<size_t>(i)].id, Input::KeyName(k));
    return true;
}

void RestoreDefaults() {
    ControlsState& s = ControlsSt();
    KeyValueStore& store = Storage::Current();
    for (int i = 0; i < kRebindable; ++i) {
        s.keys[static_cast<size_t>(i)] = kBindings[static_cast<size_t>(i)].key;
        // The entry is deleted, not overwritten, so a later load takes the table's default.
        store.DeleteKey(std::string("key_") + kBindings[static_cast<size_t>(i)].id);
    }
}

bool Pressed(GameAction a) {
    if (a >= GameAction::Count) return false;
    const Key k = KeyFor(a);
    const PadButton b = PadFor(a);
    // RightShoulder serves both fire_right and next_tab, so one press answers true for both
    // actions.
    return (k != Key::Unknown && Input::GetKeyDown(k)) || (b != PadButton::Count && Input::GetPadButtonDown(b));
}

bool FocusStep(GameAction dir) {
    // This range test needs the four focus actions to stay next to each other in GameAction.
    if (dir < GameAction::FocusUp || dir > GameAction::FocusRight) return false;
    if (Pressed(dir)) return true;
    ControlsState& s = ControlsSt();
    // Only the first call of a frame that gets here reads the stick. A second reading would clear
    // stickStepDir before the direction that was stepped had been asked for.
    if (s.stickFrame != Time::frameCount()) {
        s.stickFrame = Time::frameCount();
        s.stickStepDir = -1;
        // The axis is negated so that a positive y means up below.
        const float x = Input::PadAxisValue(PadAxis::LeftX), y = -Input::PadAxisValue(PadAxis::LeftY);
        int held = -1;
        if (std::abs(x) >= kStickStep || std::abs(y) >= kStickStep) {
            // The larger deflection wins and a tie goes to the vertical: x 0.7 with y 0.7 is
            // FocusUp.
            held = std::abs(y) >= std::abs(x) ? (y > 0 ? static_cast<int>(GameAction::FocusUp) : static_cast<int>(GameAction::FocusDown))
                                              : (x > 0 ? static_cast<int>(GameAction::FocusRight) : static_cast<int>(GameAction::FocusLeft));
        }
        const double now = Time::realtimeSinceStartupD();
        // A new direction steps at once. Held from second 10, the stick steps at 10, then from
        // 10.45 and about every 0.2 seconds after. Letting go stores -1, which matches no
        // direction, and makes the next push count as new.
        if (held != s.stickDir) {
            s.stickDir = held;
            s.stickStepDir = held;
            s.nextStickStep = now + kStickFirstRepeat;
        } else if (held >= 0 && now >= s.nextStickStep) {
            s.stickStepDir = held;
            s.nextStickStep = now + kStickRepeat;
        }
    }
    return s.stickStepDir == static_cast<int>(dir);
}

}  // namespace Controls
}  // namespace gw
