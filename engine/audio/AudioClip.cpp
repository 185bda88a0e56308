/*
 * Turns synthesised floats, 16-bit samples, WAV bytes or Ogg Vorbis data into clips of whole
 * interleaved frames, mono or stereo. The factories meet in FromSamples, which clamps the channel
 * count and rate; float data goes on through ToPcm, while 16-bit data is copied in unchanged. A
 * deferred clip starts empty and holds its generator until the first read through pcm(), which the
 * queued idle work also uses. The file readers return null on bad input and leave the reason in
 * error when the caller gave one.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include "stb_vorbis.h"

#include "engine/core/IdleWork.h"

namespace gw {
namespace {
// The false result is dropped by the callers here, which use the comma operator to return nullptr
// in the same statement.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}
// Assembles little-endian bytes one at a time, so neither host byte order nor alignment matters.
// The top byte is widened to unsigned first because shifting it as an int could reach the sign
// bit.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int frequency) {
    std::shared_ptr<AudioClip> c(new AudioClip());
    c->name_ = std::move(name);
    c->channels_ = std::clamp(channels, 1, 2);
    c->frequency_ = std::clamp(frequency, 1000, 192000);
    // Must follow the clamp of channels_, since ToPcm divides by it and a count of 0 would be
    // fatal.
    c->pcm_ = ToPcm(samples, static_cast<size_t>(c->channels_));
    return c;
}

std::vector<int16_t> AudioClip::ToPcm(const std::vector<float>& samples, size_t channels) {
    // Drops an incomplete last frame: 5 stereo samples become 4.
    std::vector<int16_t> out(samples.size() - samples.size() % channels);
    for (size_t i = 0; i < out.size(); ++i) {
        // NaN and infinities become silence, as lround has no usable result for them.
        const float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        // 1.0 scales to 32768, one above the int16 maximum, so it is held at 32767; -1.0 gives
        // -32768 exactly.
        out[i] = static_cast<int16_t>(std::clamp(std::lround(v * 32768.0f), -32768l, 32767l));
    }
    return out;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, std::function<std::vector<float>()> make, int channels,
                                              int frequency) {
    std::shared_ptr<AudioClip> c = FromSamples(std::move(name), {}, channels, frequency);
    if (!make) return c;
    c->make_ = std::move(make);
    // The queued work holds only a weak pointer, so waiting in the queue doesn't keep a dropped
    // clip alive. If the clip was already played or measured, pcm() finds no generator and does
    // nothing.
    std::weak_ptr<AudioClip> weak = c;
    IdleWork::Add([weak] {
        if (auto clip = weak.lock()) clip->pcm();
    });
    return c;
}

void AudioClip::Make() const {
    // The generator is taken out and make_ cleared before it runs, so it runs once at most and
    // whatever it captured is released on return.
    auto make = std::move(make_);
    make_ = nullptr;
    pcm_ = ToPcm(make(), static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::AtPitch(const std::shared_ptr<AudioClip>& clip, float pitch) {
    // Written as !(pitch > 0) so that NaN also returns the original clip, shared rather than
    // copied.
    if (!clip || !(pitch > 0.0f) || pitch == 1.0f) return clip;
    pitch = std::clamp(pitch, 0.1f, 4.0f);
    const int ch = clip->channels();
    // Counting frames makes a deferred clip's samples now.
    const int64_t in = clip->frames();
    // 100 frames at pitch 2 become 50, at 0.5 they become 200; the frequency stays the same, so
    // the length changes.
    const int64_t out = static_cast<int64_t>(static_cast<double>(in) / pitch);
    std::vector<float> v(static_cast<size_t>(out * ch));
    const auto& pcm = clip->pcm();
    auto s = [&pcm](size_t i) { return static_cast<float>(pcm[i]) * (1.0f / 32768.0f); };
    for (int64_t i = 0; i < out; ++i) {
        double x = static_cast<double>(i) * pitch;
        // Blends the two source frames around x: at pitch 0.5, output frame 5 reads x = 2.5, half
        // of frame 2 and half of frame 3. Both indices stop at the last frame, which is held at
        // the end.
        int64_t a = std::min<int64_t>(static_cast<int64_t>(x), in - 1), b = std::min<int64_t>(a + 1, in - 1);
        float t = static_cast<float>(x - static_cast<double>(a));
        for (int c = 0; c < ch; ++c)
            v[static_cast<size_t>(i * ch + c)] = s(static_cast<size_t>(a * ch + c)) * (1.0f - t) + s(static_cast<size_t>(b * ch + c)) * t;
    }
    return FromSamples(clip->name(), std::move(v), ch, clip->frequency());
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, const std::vector<int16_t>& samples, int channels,
                                                int frequency) {
    std::shared_ptr<AudioClip> c = FromSamples(std::move(name), {}, channels, frequency);
    // Copies directly, avoiding a round trip through float, and trims to whole frames by the
    // clamped channel count.
    c->pcm_.assign(samples.begin(), samples.end() - static_cast<std::ptrdiff_t>(samples.size() % static_cast<size_t>(c->channels_)));
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(std::string name, const std::vector<uint8_t>& b, std::string* error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return Fail(error, name + ": not a WAV file"), nullptr;
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // Walks the chunks in file order, skipping unknown ones; if a kind repeats, the last one read
    // wins.
    while (pos + 8 <= b.size()) {
        uint32_t size = U32(b.data() + pos + 4);
        size_t body = pos + 8;
        size_t avail = b.size() - body;
        size_t len = std::min<size_t>(size, avail);   // a cut-off last chunk is read as far as it goes
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && len >= 16) {
            format = U16(b.data() + body);
            channels = U16(b.data() + body + 2);
            // A rate too large for int turns negative and is refused by the range check below.
            rate = static_cast<int>(U32(b.data() + body + 4));
            bits = U16(b.data() + body + 14);
            if (format == 0xFFFE && len >= 26) format = U16(b.data() + body + 24);  // extensible: the sub-format
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            data = b.data() + body;
            dataSize = len;
        }
        // Chunks are padded to even length: a 5-byte body is followed by one pad byte.
        pos = body + len + (len & 1);
    }
    if (!format) return Fail(error, name + ": WAV without a format chunk"), nullptr;
    if (!data) return Fail(error, name + ": WAV without a data chunk"), nullptr;
    if (channels < 1 || channels > 8) return Fail(error, name + ": WAV channel count " + std::to_string(channels)), nullptr;
    if (rate < 1000 || rate > 192000) return Fail(error, name + ": WAV sample rate " + std::to_string(rate)), nullptr;
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool flt = format == 3 && bits == 32;
    if (!pcm && !flt)
        return Fail(error, name + ": unsupported WAV encoding " + std::to_string(format) + "/" + std::to_string(bits)), nullptr;
    const size_t bytesPer = static_cast<size_t>(bits / 8);
    // Whole frames only: 10 bytes of 16-bit stereo hold 2 frames, and the last 2 bytes are
    // ignored.
    const size_t frames = dataSize / (bytesPer * static_cast<size_t>(channels));
    const int outCh = std::min(channels, 2);  // more channels fold into stereo
    std::vector<float> out(frames * static_cast<size_t>(outCh), 0.0f);
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            const uint8_t* p = data + (f * static_cast<size_t>(channels) + static_cast<size_t>(c)) * bytesPer;
            float v = 0;
            if (flt) {
                uint32_t u = U32(p);
                std::memcpy(&v, &u, 4);
            } else if (bits == 8) {
                // 8-bit WAV samples are unsigned with silence at 128, so 0 gives -1.
                v = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
            } else if (bits == 16) {
                v = static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
            } else if (bits == 24) {
                // The three bytes fill the top of the word so that the sign lands in bit 31;
                // shifting back by 8 extends it. FF FF FF becomes -1, not 16777215.
                int32_t s = (p[0] << 8) | (p[1] << 16) | (static_cast<int32_t>(p[2]) << 24);
                v = static_cast<float>(s >> 8) / 8388608.0f;
            } else {
                v = static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
            }
            // Even channels add into the left and odd ones into the right. Sums aren't scaled
            // down, so any beyond full scale are clamped later in ToPcm.
            out[f * static_cast<size_t>(outCh) + static_cast<size_t>(c % outCh)] += v;
        }
    }
    return FromSamples(std::move(name), std::move(out), outCh, rate);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, path + ": cannot be opened"), nullptr;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The format is chosen by the leading bytes, not by the file extension.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        int channels = 0, rate = 0;
        short* out = nullptr;
        int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &out);
        if (frames < 0 || !out || channels < 1) {
            std::free(out);
            return Fail(error, path + ": unreadable Ogg Vorbis data"), nullptr;
        }
        const int outCh = std::min(channels, 2);
        std::vector<int16_t> s(static_cast<size_t>(frames) * static_cast<size_t>(outCh));
        // Reads with the decoder's full channel stride but keeps just the first two channels.
        for (int f = 0; f < frames; ++f)
            for (int c = 0; c < outCh; ++c) s[static_cast<size_t>(f * outCh + c)] = out[f * channels + c];
        // The decoder allocated this buffer and the caller must free it; the samples are already
        // copied into s.
        std::free(out);
        return FromInt16(path, s, outCh, rate);
    }
    return FromWavBytes(path, bytes, error);
}

}  // namespace gw
