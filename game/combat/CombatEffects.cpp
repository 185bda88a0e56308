#include "game/combat/CombatEffects.h"

#include "engine/core/RunContext.h"

namespace gw {

CombatEffects::State& CombatEffects::Get() { return RunState<State>(); }

void CombatEffects::PlaySound(const std::string& clip, int kind) {
    if (clip.empty()) return;
    State& s = Get();
    ++s.soundsRequested;
    if (s.soundManager) s.soundManager(clip, kind);
}

void CombatEffects::CameraShake() {
    State& s = Get();
    ++s.shakesRequested;
    if (s.cameraShake) s.cameraShake();
}

}  // namespace gw
