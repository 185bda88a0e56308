/*
 * Keeps the access options in one state per run, filled from storage on first use and read from
 * memory afterwards. A setter brings a number into its range, writes the result to storage, then
 * calls Changed, which raises the event even when the value is the same as before.
 */
#include "game/core/AccessSettings.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/RunContext.h"
#include "engine/storage/Storage.h"

namespace gw::AccessSettings {
namespace {
struct AccessState {
    bool loaded = false;
    int scale = 100, dead = 15, response = 100;
    bool reduced = false;
    Event<> changed;
};
// Rounds to the nearest step of 25 by integer division, then clamps: 87 gives 99 / 25 * 25 = 75,
// 88 gives 100.
int Scale25(int v) { return std::clamp((v + 12) / 25 * 25, 75, 150); }
AccessState& AccessSt() {
    AccessState& s = RunState<AccessState>();
    if (!s.loaded) {
        s.loaded = true;
        KeyValueStore& st = Storage::Current();
        s.scale = Scale25(st.GetInt("ui_scale", 100));
        s.reduced = st.GetInt("reduced_motion", 0) != 0;
        s.dead = std::clamp(st.GetInt("stick_dead", 15), 5, 40);
        s.response = std::clamp(st.GetInt("stick_response", 100), 50, 300);
    }
    return s;
}
void Changed() {
    // Input is updated first, so a listener already finds the new stick values in force.
    ApplyToInput();
    AccessSt().changed.Raise();
}
}  // namespace

int InterfaceScale() { return AccessSt().scale; }
void SetInterfaceScale(int percent) {
    AccessSt().scale = Scale25(percent);
    Storage::Current().SetInt("ui_scale", AccessSt().scale);
    Changed();
}
bool ReducedMotion() { return AccessSt().reduced; }
void SetReducedMotion(bool on) {
    AccessSt().reduced = on;
    Storage::Current().SetInt("reduced_motion", on ? 1 : 0);
    Changed();
}
int StickDeadZone() { return AccessSt().dead; }
void SetStickDeadZone(int percent) {
    AccessSt().dead = std::clamp(percent, 5, 40);
    Storage::Current().SetInt("stick_dead", AccessSt().dead);
    Changed();
}
int StickResponse() { return AccessSt().response; }
void SetStickResponse(int percent) {
    AccessSt().response = std::clamp(percent, 50, 300);
    Storage::Current().SetInt("stick_response", AccessSt().response);
    Changed();
}
void ApplyToInput() {
    // Percent becomes a factor: 15 gives 0.15, 100 gives 1.
    Input::SetStickResponse(static_cast<float>(StickDeadZone()) / 100.0f, static_cast<float>(StickResponse()) / 100.0f);
}
Event<>& onChanged() { return AccessSt().changed; }

}  // namespace gw::AccessSettings
