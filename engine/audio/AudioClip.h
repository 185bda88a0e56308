#pragma once
// AudioClip: a sound held in memory as interleaved 16-bit samples (what the sound device
// plays; floats would take twice the memory for minutes of music), made from synthesised
// float samples (-1..1) or read from a WAV or Ogg Vorbis file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gw {

class AudioClip {
public:
    // Float samples, interleaved by channel (1 or 2 channels), at frequency samples per second.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels = 1,
                                                  int frequency = 44100);
    static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<int16_t>& samples, int channels = 1,
                                                int frequency = 44100);
    // A synthesised sound made when it is first played or measured, or by the engine's idle
    // work a few frames after it was asked for, so building a scene never waits for it.
    static std::shared_ptr<AudioClip> Deferred(std::string name, std::function<std::vector<float>()> make,
                                               int channels = 1, int frequency = 44100);
    // WAV (PCM 8/16/24/32-bit or 32-bit float) or Ogg Vorbis. Null with a one-line reason on failure.
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromWavBytes(std::string name, const std::vector<uint8_t>& bytes, std::string* error);
    // The clip played faster or slower (pitch 0.5: an octave down and twice as long), resampled.
    static std::shared_ptr<AudioClip> AtPitch(const std::shared_ptr<AudioClip>& clip, float pitch);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    const std::vector<int16_t>& pcm() const {                        // interleaved, full scale 32768
        if (make_) Make();
        return pcm_;
    }
    float sample(size_t i) const { return static_cast<float>(pcm()[i]) * (1.0f / 32768.0f); }   // -1..1
    int64_t frames() const { return static_cast<int64_t>(pcm().size()) / channels_; }  // samples per channel
    float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }  // seconds

private:
    AudioClip() = default;
    void Make() const;
    std::string name_;
    int channels_ = 1;
    int frequency_ = 44100;
    static std::vector<int16_t> ToPcm(const std::vector<float>& samples, size_t channels);   // clamped, whole frames
    mutable std::vector<int16_t> pcm_;
    mutable std::function<std::vector<float>()> make_;   // set while a deferred sound waits
};

}  // namespace gw
