#include "engine/backend/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace gw {
namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 32;

class SdlAudioOutput : public IAudioOutput {
public:
    SdlAudioOutput() : gen_(kChannels, 0), started_(kChannels, 0) {}
    ~SdlAudioOutput() override {
        Mix_HaltChannel(-1);
        for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
        if (!clip || clip->frames() == 0) return 0;
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return 0;
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0 || ch >= kChannels) return 0;   // every channel busy: the sound is dropped
        Mix_Volume(ch, ToMix(volume));
        ++gen_[static_cast<size_t>(ch)];
        started_[static_cast<size_t>(ch)] = SDL_GetTicks64();
        length_[ch] = clip->length();
        return (static_cast<VoiceId>(gen_[static_cast<size_t>(ch)]) << 8) | static_cast<VoiceId>(ch);
    }
    void Stop(VoiceId v) override {
        if (int ch = Channel(v); ch >= 0) Mix_HaltChannel(ch);
    }
    void SetVolume(VoiceId v, float volume) override {
        if (int ch = Channel(v); ch >= 0) Mix_Volume(ch, ToMix(volume));
    }
    bool IsPlaying(VoiceId v) const override {
        int ch = Channel(v);
        return ch >= 0 && Mix_Playing(ch);
    }
    double Position(VoiceId v) const override {
        int ch = Channel(v);
        if (ch < 0) return 0.0;
        double t = static_cast<double>(SDL_GetTicks64() - started_[static_cast<size_t>(ch)]) / 1000.0;
        auto it = length_.find(ch);
        double len = it == length_.end() ? 0.0 : it->second;
        return len > 0 ? std::fmod(t, len) : t;
    }
    void StopAll() override { Mix_HaltChannel(-1); }
    bool hasDevice() const override { return true; }

private:
    static int ToMix(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
    // The channel of a voice while the voice is the channel's latest; -1 for stale voices.
    int Channel(VoiceId v) const {
        int ch = static_cast<int>(v & 0xFF);
        if (v == 0 || ch >= kChannels || (v >> 8) != gen_[static_cast<size_t>(ch)]) return -1;
        return ch;
    }
    // The clip at the device rate in stereo 16-bit, converted on first use and kept for the run.
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip) {
        auto it = chunks_.find(clip.get());
        if (it != chunks_.end() && it->second.clip.lock() == clip) return it->second.chunk;
        if (it != chunks_.end()) {   // a dead clip's address was reused
            Mix_FreeChunk(it->second.chunk);
            chunks_.erase(it);
        }
        const auto& pcm = clip->pcm();
        auto s = [&pcm](size_t i) { return static_cast<float>(pcm[i]) * (1.0f / 32768.0f); };
        const int ch = clip->channels();
        const double step = static_cast<double>(clip->frequency()) / kRate;
        const int64_t inFrames = clip->frames();
        const auto outFrames = static_cast<size_t>(static_cast<double>(inFrames) / step);
        Entry e;
        e.clip = clip;
        e.pcm.resize(outFrames * 2);
        for (size_t f = 0; f < outFrames; ++f) {
            double pos = static_cast<double>(f) * step;
            auto i0 = static_cast<int64_t>(pos);
            int64_t i1 = std::min(i0 + 1, inFrames - 1);
            float frac = static_cast<float>(pos - static_cast<double>(i0));
            for (int c = 0; c < 2; ++c) {
                int src = std::min(c, ch - 1);
                float a = s(static_cast<size_t>(i0 * ch + src)), b = s(static_cast<size_t>(i1 * ch + src));
                e.pcm[f * 2 + static_cast<size_t>(c)] = static_cast<int16_t>(std::lround(std::clamp(a + (b - a) * frac, -1.0f, 1.0f) * 32767.0f));
            }
        }
        e.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(e.pcm.data()), static_cast<Uint32>(e.pcm.size() * sizeof(int16_t)));
        if (!e.chunk) return nullptr;
        Mix_Chunk* chunk = e.chunk;
        chunks_.emplace(clip.get(), std::move(e));
        Trim(chunk);
        return chunk;
    }

    // A converted sound effect is kept for the run (it comes back again and again); a long
    // clip, a piece of music, only while it plays: each one is twice the size of its clip
    // (stereo at the device rate), and a playlist would otherwise hold every section twice
    // over. One that is played again is converted again, a few milliseconds once a section.
    static constexpr size_t kKeepPcmBytes = 1u << 20;   // about 6 s at the device's rate and format
    void Trim(const Mix_Chunk* keep) {
        for (auto it = chunks_.begin(); it != chunks_.end();) {
            const Entry& e = it->second;
            bool alive = !e.clip.expired();
            bool drop = e.chunk != keep && (!alive || e.pcm.size() * sizeof(int16_t) >= kKeepPcmBytes) && !Playing(e.chunk);
            if (drop) {
                Mix_FreeChunk(e.chunk);
                it = chunks_.erase(it);
            } else {
                ++it;
            }
        }
    }
    static bool Playing(const Mix_Chunk* chunk) {
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
        return false;
    }

    struct Entry {
        std::weak_ptr<AudioClip> clip;
        std::vector<int16_t> pcm;   // owned here; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<const AudioClip*, Entry> chunks_;
    std::vector<uint64_t> gen_;
    std::vector<uint64_t> started_;
    std::unordered_map<int, double> length_;
};
}  // namespace

std::unique_ptr<IAudioOutput> CreateSdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: the audio system cannot start ({0})", SDL_GetError());
        return MakeSilentAudioOutput();
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("No sound: no audio device ({0})", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return MakeSilentAudioOutput();
    }
    Mix_AllocateChannels(kChannels);
    Log::Info("Sound on {0}", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "unknown driver");
    return std::make_unique<SdlAudioOutput>();
}

}  // namespace gw
