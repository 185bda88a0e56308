/*
 * Awake makes this instance the run's live manager and hooks CombatEffects to it, so a combat
 * sound goes by name through clips to PlayFire and on to PlayOnce. Other sounds enter at PlayOnce
 * directly. A missing clip, name or source gives silence, not an error.
 */
#include "game/environment/SoundsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "game/combat/CombatEffects.h"

namespace gw {
namespace {
struct ManagerSlot {
    SoundsManager* live = nullptr;   // cleared in OnDestroy, so it never dangles
};
}  // namespace

SoundsManager* SoundsManager::manager() { return RunState<ManagerSlot>().live; }

void SoundsManager::Awake() {
    RunState<ManagerSlot>().live = this;
    // Projectiles name their sounds; the manager plays them by kind.
    CombatEffects::Get().soundManager = [](const std::string& name, int kind) {
        // Looked up on each call rather than captured, so the hook holds no pointer that could
        // outlive the manager.
        SoundsManager* m = SoundsManager::manager();
        if (!m) return;
        auto it = m->clips.find(name);
        if (it != m->clips.end()) m->PlayFire(it->second, kind);
    };
}

void SoundsManager::OnDestroy() {
    ManagerSlot& slot = RunState<ManagerSlot>();
    // If another manager has taken the slot since, its slot and hook must stay.
    if (slot.live != this) return;
    slot.live = nullptr;
    CombatEffects::Get().soundManager = nullptr;
}

void SoundsManager::PlayOnce(const std::shared_ptr<AudioClip>& clip) { PlayOnce(clip, 1.0f); }

void SoundsManager::PlayOnce(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!clip) return;
    if (AudioSource* s = interface_sounds.get()) s->PlayOneShot(clip, volume);
}

void SoundsManager::PlayOnce(const std::vector<std::shared_ptr<AudioClip>>* list) {
    if (!list || list->empty()) return;
    PlayOnce((*list)[static_cast<size_t>(Random::SoundRange(0, static_cast<int>(list->size())))]);
}

void SoundsManager::PlayFire(const std::shared_ptr<AudioClip>& clip, int kind) {
    if (kind < 0 || kind > 2) return;
    float now = Time::timeSinceLevelLoad();
    // A start at 5.0 s sets the mark to 5.1, so a call at 5.05 is dropped, not queued.
    if (playedFiredSounds[kind] > now) return;   // one of this kind started less than 0.1 s ago
    playedFiredSounds[kind] = now + fireSoundDelay;
    PlayOnce(clip);
}

}  // namespace gw
