/*
 * Checks mixer arithmetic, source playback and clip loading without a sound device. Time moves
 * through TestWorld::AdvanceSeconds instead of real waiting, so the end of a voice can be placed
 * against the clip's length. Loader tests use bytes built in memory or a temporary file and
 * compare the full error text, which makes the wording and the leading file name part of what
 * callers may rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

TEST(AudioMixer, DecibelParametersBecomeLinearVolumes) {
    struct Case {
        float db, linear;
    };
    // The factor is 10^(dB/20): -20 gives 0.1, -6.0206 gives 0.5 and 6.0206 gives 2. From -80
    // downwards the result counts as silence.
    for (Case c : {Case{0, 1}, Case{-80, 0}, Case{-120, 0}, Case{-20, 0.1f}, Case{-6.0206f, 0.5f}, Case{6.0206f, 2.0f}})
        EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.linear, 1e-4f) << c.db;
    // The logarithm of zero is minus infinity, so silence maps to the -80 floor instead.
    EXPECT_EQ(AudioMixer::LinearToDb(0.0f), -80.0f);
    EXPECT_NEAR(AudioMixer::LinearToDb(0.5f), -6.0206f, 1e-3f);

    TestWorld world;
    AudioMixer& mixer = AudioMixer::Default();
    auto music = mixer.FindGroup("Music");
    ASSERT_TRUE(music);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80));
    // The bare formula would give 0.0001 at -80 dB; the exact comparison shows that the floor is a
    // true zero.
    EXPECT_EQ(music->LinearVolume(), 0.0f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6.0206f));
    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -6.0206f));
    EXPECT_NEAR(music->LinearVolume(), 0.25f, 1e-4f);   // a group is also turned down by its parents
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    // GetFloat returns the group's own setting; Master's reduction shows up only in LinearVolume.
    EXPECT_NEAR(db, -6.0206f, 1e-4f);
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));
    // NaN is refused outright, whereas a number that is merely too large is accepted and clamped,
    // with SetFloat still returning true.
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::nanf("")));
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", 500));    // held at +20 dB
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_EQ(db, 20.0f);
}

TEST(AudioSource, PlaysOneShotsAndFollowsMixerVolumesWithoutADevice) {
    TestWorld world;
    EXPECT_FALSE(Audio::Output().hasDevice());
    auto beep = AudioClip::FromSamples("beep", std::vector<float>(22050, 0.5f), 1, 44100);   // 0.5 s
    ASSERT_NEAR(beep->length(), 0.5f, 1e-6f);
    AudioMixer& mixer = AudioMixer::Default();
    auto* src = GameObject::Create("Speaker")->AddComponent<AudioSource>([&](AudioSource& s) {
        s.clip = beep;
        s.outputAudioMixerGroup = mixer.FindGroup("Sounds");
        s.volume = 0.5f;
    });
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    src->PlayOneShot(beep, 0.5f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->voiceCount(), 2u);
    world.AdvanceSeconds(0.25);
    EXPECT_NEAR(src->time(), 0.25f, 0.02f);
    mixer.SetFloat("SoundsVolume", -6.0206f);
    Audio::SetListenerVolume(0.5f);
    // Source 0.5, Sounds group 0.5 and listener 0.5 multiply to 0.125. The scale passed to
    // PlayOneShot is not part of this figure.
    EXPECT_NEAR(src->effectiveVolume(), 0.125f, 1e-4f);
    // Brings the total to 0.55 s, just past the 0.5 s clip.
    world.AdvanceSeconds(0.3);
    EXPECT_FALSE(src->isPlaying());   // both voices ended with the clip

    src->loop = true;
    src->Play();
    // Four clip lengths, so only looping can keep the voice alive.
    world.AdvanceSeconds(2.0);
    EXPECT_TRUE(src->isPlaying());
    src->SetEnabled(false);           // disabling stops what plays
    EXPECT_FALSE(src->isPlaying());
    src->SetEnabled(true);
    src->mute = true;
    EXPECT_EQ(src->effectiveVolume(), 0.0f);
}

// Builds a WAV file in memory: a 12-byte RIFF header, a 24-byte format chunk, an 8-byte data
// header and then the data. Arguments go in unchecked, so a test can ask for impossible headers.
// Integers are copied in the host's byte order, which assumes a little-endian machine.
std::vector<uint8_t> Wav(int format, int channels, int rate, int bits, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    auto put = [&](const void* p, size_t n) { b.insert(b.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n); };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    u32(static_cast<uint32_t>(36 + data.size()));
    put("WAVE", 4);
    put("fmt ", 4);
    u32(16);
    u16(static_cast<uint16_t>(format));
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * bits / 8));
    // Bytes per frame: two 16-bit channels give 4, while one 4-bit channel rounds down to 0.
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(static_cast<uint16_t>(bits));
    put("data", 4);
    u32(static_cast<uint32_t>(data.size()));
    put(data.data(), data.size());
    return b;
}

TEST(AudioClip, ReadsWavFilesAndRejectsBrokenOnes) {
    // Two stereo frames of 16-bit PCM: (0.5, -0.5), (-1, 0).
    std::vector<uint8_t> pcm = {0x00, 0x40, 0x00, 0xC0, 0x00, 0x80, 0x00, 0x00};
    std::string error;
    auto clip = AudioClip::FromWavBytes("two.wav", Wav(1, 2, 22050, 16, pcm), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->frames(), 2);
    // Samples are stored low byte first: 00 40 is 0x4000, or 16384, and 00 80 is -32768.
    EXPECT_EQ(clip->pcm(), (std::vector<int16_t>{16384, -16384, -32768, 0}));   // kept as they were stored
    EXPECT_EQ(clip->sample(0), 0.5f);
    // The index runs over interleaved samples, so 2 is the left channel of the second frame;
    // -32768 / 32768 gives exactly -1.
    EXPECT_EQ(clip->sample(2), -1.0f);

    struct Bad {
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<uint8_t> cut = Wav(1, 1, 22050, 16, pcm);
    // The chunk's body would run from byte 20 to byte 36.
    cut.resize(30);   // ends inside the format chunk
    const Bad bad[] = {
        {{'R', 'I', 'F', 'F'}, "bad.wav: not a WAV file"},
        {cut, "bad.wav: WAV without a format chunk"},
        {Wav(2, 1, 22050, 4, pcm), "bad.wav: unsupported WAV encoding 2/4"},
        {Wav(1, 0, 22050, 16, pcm), "bad.wav: WAV channel count 0"},
        {Wav(1, 1, 10, 16, pcm), "bad.wav: WAV sample rate 10"},
    };
    for (const Bad& b : bad) {
        // Cleared so that a message left by the previous case cannot satisfy the comparison.
        error.clear();
        EXPECT_FALSE(AudioClip::FromWavBytes("bad.wav", b.bytes, &error));
        EXPECT_EQ(error, b.reason);
    }
    EXPECT_FALSE(AudioClip::Load("/nonexistent/sound.ogg", &error));
    EXPECT_EQ(error, "/nonexistent/sound.ogg: cannot be opened");

    // A file that claims to be Ogg but is not is refused, not trusted.
    std::string junk = ::testing::TempDir() + "junk.ogg";
    {
        // The stream closes at the end of the block, which puts the bytes in the file before Load
        // reads it.
        std::ofstream f(junk, std::ios::binary);
        // A real Ogg page starts with the same four bytes, so looking at those alone would not
        // expose the file.
        f << "OggS" << std::string(300, '\x5A');
    }
    EXPECT_FALSE(AudioClip::Load(junk, &error));
    EXPECT_EQ(error, junk + ": unreadable Ogg Vorbis data");
    std::remove(junk.c_str());
}

}  // namespace
}  // namespace gw
