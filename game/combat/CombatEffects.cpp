/*
 * Passes sounds to the handler held in the per-run state, dropping them when none is set, and
 * forwards camera shakes.
 */
#include "game/combat/CombatEffects.h"

#include "engine/core/RunContext.h"
#include "game/core/GameCommon.h"

namespace gw {

CombatEffects::State& CombatEffects::Get() { return RunState<State>(); }

void CombatEffects::PlaySound(const std::string& clip, int kind) {
    if (clip.empty()) return;
    State& s = Get();
    if (s.soundManager) s.soundManager(clip, kind);
}

void CombatEffects::CameraShake() {
    GameCommon::DoCamShake();
}

}  // namespace gw
