#pragma once
// Controls: the player's actions and the keys and pad buttons that do them. Keys are the
// player's to choose (stored as "key_<action id>", by key name, so a new build's key list
// keeps them); the pad's buttons are fixed. Reading an action asks whether one of its inputs
// went down this frame.
//
// Keys the game keeps for itself (steering on W A S D and the arrows, Escape, Enter, Tab, the
// F keys) cannot be given to an action; a key already doing another action changes places
// with the one it replaces, so every action keeps a key.
#include <cstdint>
#include <string>

#include "engine/core/Input.h"

namespace gw {

enum class GameAction : uint8_t {
    FireLeft, FireRight, FireBow, FireStern, Ammo, Action, Map, Pause,   // rebindable, in the controls page's order
    NextTab, Press, FocusUp, FocusDown, FocusLeft, FocusRight,            // fixed: windows and the focus
    Count
};

namespace Controls {
constexpr int kRebindable = static_cast<int>(GameAction::Pause) + 1;

const char* Id(GameAction a);                 // "fire_left" ...; also the text key "controls_<id>"
Key DefaultKey(GameAction a);
Key KeyFor(GameAction a);                     // the key bound now (fixed actions: their one key)
PadButton PadFor(GameAction a);               // the pad button (Count: none)
bool Bind(GameAction a, Key k);               // store a new key; false for a fixed action or a kept key
bool IsKeptKey(Key k);                        // steering, Escape, Enter, Tab, F keys, Unknown
void RestoreDefaults();                       // every rebindable action back to its default key (stored)
bool Pressed(GameAction a);                   // one of its inputs went down this frame
// The focus moves with the arrows, the d-pad and the left stick; a stick held over takes a
// step now and then repeats while held. Each of these is true on the frames a step is due.
bool FocusStep(GameAction direction);
}  // namespace Controls

}  // namespace gw
