#pragma once
// The audio output: where sources hand their play requests. The window backend installs
// one over SDL_mixer; headless runs and machines without a sound device get a silent
// output that still keeps each voice's time, so isPlaying and clip ends behave alike.
#include <cstdint>
#include <memory>

namespace gw {

class AudioClip;

using VoiceId = uint64_t;  // 0 is no voice

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;  // 0 if not started
    virtual void Stop(VoiceId voice) = 0;                       // unknown or finished voices are ignored
    virtual void SetVolume(VoiceId voice, float volume) = 0;    // 0..1
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual double Position(VoiceId voice) const = 0;           // seconds into the clip (looping voices wrap)
    virtual void StopAll() = 0;
    virtual bool hasDevice() const = 0;                         // false for the silent output
};

// The silent output: voices last their clip's length in real time (the engine's clock).
std::unique_ptr<IAudioOutput> MakeSilentAudioOutput();

namespace Audio {
IAudioOutput& Output();                                         // the run's output (silent until one is installed)
void SetOutput(std::unique_ptr<IAudioOutput> output);           // null installs the silent one
float ListenerVolume();                                         // overall volume, 0..1
void SetListenerVolume(float volume);
}  // namespace Audio

}  // namespace gw
