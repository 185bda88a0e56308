/*
 * Awake binds one of the two mute settings, and while enabled the component writes the mixer's
 * volume on each change of it. OnEnable dereferences that binding, so Awake has to run first.
 */
#include "game/ui/SoundToggler.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "game/core/PlayerSettings.h"

namespace gw {

void SoundToggler::Awake() {
    PlayerSettings::Table& s = PlayerSettings::Get();
    storage = settingsVariable == SV_MUSIC ? &s.isMusicMuted : &s.isSoundMuted;
}

void SoundToggler::Start() { Apply(); }

void SoundToggler::OnEnable() {
    token_ = storage->onChanged.Subscribe([this] { Apply(); });
    // Catches a change made while the toggler was disabled and not subscribed.
    Apply();
}

void SoundToggler::OnDisable() {
    if (token_) storage->onChanged.Unsubscribe(token_);
    token_ = 0;
}

void SoundToggler::Apply() {
    AudioMixer& m = mixer ? *mixer : AudioMixer::Default();
    if (!m.SetFloat(volumeKey, storage->value() ? -80.0f : 0.0f))
        Log::Warning("The mixer has no volume parameter '{0}'", volumeKey);
}

}  // namespace gw
