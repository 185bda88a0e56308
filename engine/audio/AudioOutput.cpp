/*
 * Simulates playback without a device by timing voices against the engine's real-time clock, and
 * holds the run's audio output and listener volume. A voice plays until its clip's length has
 * passed since its start; a finished one stays in the table until the next Play prunes it. Output
 * makes the silent output on first use, and the reference it returns is good until SetOutput
 * replaces the object.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"

namespace gw {
namespace {
class SilentAudioOutput : public IAudioOutput {
public:
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
        if (!clip) return 0;
        Prune();
        // Ids count up from 1 and are not reused, so a stale id cannot reach a newer voice.
        VoiceId id = ++last_;
        voices_[id] = {Time::realtimeSinceStartupD(), static_cast<double>(clip->length()), loop, volume};
        return id;
    }
    void Stop(VoiceId v) override { voices_.erase(v); }
    void SetVolume(VoiceId v, float volume) override {
        if (auto it = voices_.find(v); it != voices_.end()) it->second.volume = volume;
    }
    bool IsPlaying(VoiceId v) const override {
        auto it = voices_.find(v);
        return it != voices_.end() && Alive(it->second);
    }
    double Position(VoiceId v) const override {
        auto it = voices_.find(v);
        if (it == voices_.end()) return 0.0;
        double t = Time::realtimeSinceStartupD() - it->second.start;
        // A loop wraps: 7 s after the start of a 3 s clip the position is 1 s. The length check
        // keeps a zero out of fmod.
        if (it->second.loop && it->second.length > 0) return std::fmod(t, it->second.length);
        return std::min(t, it->second.length);
    }
    void StopAll() override { voices_.clear(); }
    bool hasDevice() const override { return false; }

private:
    struct Voice {
        double start, length;
        bool loop;
        float volume;
    };
    static bool Alive(const Voice& v) { return v.loop || Time::realtimeSinceStartupD() - v.start < v.length; }
    void Prune() {
        for (auto it = voices_.begin(); it != voices_.end();) it = Alive(it->second) ? std::next(it) : voices_.erase(it);
    }
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId last_ = 0;
};

struct AudioState {
    std::unique_ptr<IAudioOutput> output;
    float listener = 1.0f;
};
AudioState& St() { return RunState<AudioState>(); }
}  // namespace

std::unique_ptr<IAudioOutput> MakeSilentAudioOutput() { return std::make_unique<SilentAudioOutput>(); }

namespace Audio {
IAudioOutput& Output() {
    auto& s = St();
    if (!s.output) s.output = MakeSilentAudioOutput();
    return *s.output;
}
void SetOutput(std::unique_ptr<IAudioOutput> output) {
    auto& s = St();
    if (s.output) s.output->StopAll();
    s.output = output ? std::move(output) : MakeSilentAudioOutput();
}
float ListenerVolume() { return St().listener; }
// NaN and infinities are caught first and become 0.
void SetListenerVolume(float v) { St().listener = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace Audio

}  // namespace gw
