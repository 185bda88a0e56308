#pragma once
// AccessSettings: the stored access options. Interface scale (75 to 150 %, in steps of 25),
// reduced camera motion (no shake), and the pad stick's dead zone (5 to 40 %) and response
// (the exponent of its curve, 50 to 300 %: above 100 finer near the centre). Each setter
// stores the value at once and tells the listeners; out-of-range stored values read as the
// nearest allowed one.
#include "engine/core/Event.h"

namespace gw::AccessSettings {

int InterfaceScale();             // percent
void SetInterfaceScale(int percent);
bool ReducedMotion();
void SetReducedMotion(bool on);
int StickDeadZone();              // percent
void SetStickDeadZone(int percent);
int StickResponse();              // percent
void SetStickResponse(int percent);
void ApplyToInput();              // the stick's dead zone and response into the engine's input
Event<>& onChanged();

}  // namespace gw::AccessSettings
