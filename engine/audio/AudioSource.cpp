/*
 * Turns a component's settings into voices on the current audio output and keeps their volume in
 * step. Play restarts the single main voice, while PlayOneShot adds voices beside it, each with
 * its own scale. Update forgets finished one-shots, then sends volumes again if the effective
 * volume has changed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace gw {

float AudioSource::effectiveVolume() const {
    if (mute) return 0.0f;
    float v = std::clamp(volume, 0.0f, 1.0f) * Audio::ListenerVolume();
    if (outputAudioMixerGroup) v *= outputAudioMixerGroup->LinearVolume();
    return std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    IAudioOutput& out = Audio::Output();
    if (main_) out.Stop(main_);
    // Cleared before the early return, so that a Play without a clip leaves no stale voice id.
    main_ = 0;
    if (!clip || !isActiveAndEnabled()) return;
    lastVolume_ = effectiveVolume();
    std::shared_ptr<AudioClip> play = clip;
    if (pitch != 1.0f) {
        // The pitched clip is made again when the clip or the pitch differs from the cached one.
        // The weak pointer remembers the source without keeping it alive.
        if (pitchedFrom_.lock() != clip || pitchedAt_ != pitch || !pitched_) {
            pitched_ = AudioClip::AtPitch(clip, pitch);
            pitchedFrom_ = clip;
            pitchedAt_ = pitch;
        }
        play = pitched_;
    }
    main_ = out.Play(play, lastVolume_, loop);
}

void AudioSource::Stop() {
    IAudioOutput& out = Audio::Output();
    if (main_) out.Stop(main_);
    main_ = 0;
    for (auto& s : oneShots_) out.Stop(s.voice);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    VoiceId v = Audio::Output().Play(oneShot, std::clamp(effectiveVolume() * scale, 0.0f, 1.0f), false);
    // The scale is kept apart so that Update can apply it to a later volume: 0.5 * 0.4 = 0.2.
    if (v) oneShots_.push_back({v, scale});
}

bool AudioSource::isPlaying() const {
    IAudioOutput& out = Audio::Output();
    if (main_ && out.IsPlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return out.IsPlaying(s.voice); });
}

float AudioSource::time() const { return main_ ? static_cast<float>(Audio::Output().Position(main_)) : 0.0f; }

size_t AudioSource::voiceCount() const {
    IAudioOutput& out = Audio::Output();
    size_t n = (main_ && out.IsPlaying(main_)) ? 1 : 0;
    for (auto& s : oneShots_) n += out.IsPlaying(s.voice) ? 1 : 0;
    return n;
}

void AudioSource::Update() {
    IAudioOutput& out = Audio::Output();
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return !out.IsPlaying(s.voice); }),
                    oneShots_.end());
    float v = effectiveVolume();
    if (v == lastVolume_) return;
    lastVolume_ = v;
    if (main_) out.SetVolume(main_, v);
    for (auto& s : oneShots_) out.SetVolume(s.voice, v * s.scale);
}

}  // namespace gw
