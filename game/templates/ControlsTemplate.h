#pragma once
// ControlsTemplate: the settings window's two further pages, each opened by a button of a row
// the settings window leaves for them:
//
//   ControlsWindow  one row per action: its name, its key (press the key button, then the new
//                   key; Escape keeps the old one) and its pad button; the fixed keys and
//                   buttons; the pad plugged in (or none); "Defaults" restores every key.
//   AccessWindow    interface scale, reduced camera motion, the stick's dead zone and
//                   response: each button steps to the next value and stores it.
#include <cstdint>

namespace gw {

class Transform;

namespace ControlsTemplate {
void Build(Transform* buttonsRow, int32_t backPriority);   // the two buttons in the row, and their windows
}

}  // namespace gw
