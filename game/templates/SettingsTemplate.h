#pragma once
// SettingsTemplate: the settings window (sound, music, fire zones, full screen) and the
// mixer switches that make the stored sound and music settings take effect in every scene.
//
// The window is a standard window (WindowTemplates) named "Settings" with one row per
// switch under its body: "Sound", "Music", "FireZones", "FullScreen", each a label and a
// "Toggle" button showing "On" or "Off". Below them "LanguageRow" is left empty for the
// language choice, which its owner builds into `languageRow`, and under it "PagesRow" with the
// "Controls" and "Access" buttons that open the controls page and the access options.
#include "game/templates/WindowTemplates.h"

namespace gw {

class RectTransform;

struct SettingsParts {
    WindowParts window;
    RectTransform* languageRow = nullptr;   // an empty row at the bottom of the body
};

namespace SettingsTemplate {
SettingsParts Build(int32_t backPriority = BackPriority::Window);   // hidden, on the scene's window layer
void EnsureAudioSwitches();   // the run's sound and music mixer switches (persistent scene), made once
}  // namespace SettingsTemplate

}  // namespace gw
