/*
 * Turns written scores into buffers of samples, mixing sine partials, filtered noise and a
 * plucked-string loop. The score functions only list notes, timed in beats; a Renderer copies a
 * score, sorts its notes by start and passes them one by one to RenderNote, which works out
 * seconds and hertz and picks the voice. Each voice adds its samples through a Sink into the one
 * shared buffer, so overlapping notes mix by addition. The Sink wraps round for a looping score
 * and stops at the end of a section. Once the last note is in, Finish applies the master gain,
 * fades and clamp a single time, and Take hands the buffer over. Noise is seeded from constants
 * and note data, so a score renders repeatably.
 */
#include "game/art/Music.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/art/SynthNoise.h"

namespace gw::Music {
namespace {
constexpr float kTwoPi = 6.28318530718f;
// Seconds per sample. Oscillator phases count in turns, so adding frequency * kDt per sample moves
// a phase on by the right part of a cycle.
constexpr float kDt = 1.0f / static_cast<float>(kRate);

// Equal temperament around note 69 at 440 Hz, doubling every 12 steps: 57 gives 440 * 2^(-12/12) =
// 220 Hz and 81 gives 880 Hz.
float Freq(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// A sine table with linear interpolation: cheap, and the same on every machine.
struct SineTable {
    static constexpr int kSize = 4096;
    // One entry more than kSize, repeating the start of the cycle, so that interpolation from the
    // last step (4095) can read its right-hand neighbour without wrapping.
    std::array<float, kSize + 1> v{};
    SineTable() {
        for (int i = 0; i <= kSize; ++i) v[static_cast<size_t>(i)] = std::sin(kTwoPi * static_cast<float>(i) / kSize);
    }
    // phase in turns (any value; only the fraction counts)
    float operator()(double phase) const {
        // Dropping the whole turns keeps the index inside the table: phase 2.25 leaves 0.25, x is
        // 1024 and the result is the sine's peak, 1.
        double f = phase - std::floor(phase);
        double x = f * kSize;
        int i = static_cast<int>(x);
        float t = static_cast<float>(x - i);
        return v[static_cast<size_t>(i)] + (v[static_cast<size_t>(i) + 1] - v[static_cast<size_t>(i)]) * t;
    }
};
// The table is built on the first call and shared by the voices after that; the language makes
// this one-time set-up of a local static thread-safe.
const SineTable& Sin() {
    static const SineTable table;   // pure function of nothing: no game state
    return table;
}

using Noise = SynthNoise;

// A one-pole filter: each step moves y a fixed fraction of the way to the input. The fraction
// comes from the cutoff, and lies between 0 and 1 for a positive one, so the output can't
// overshoot. Subtracting the result from the input leaves the highs, which is how the shaker,
// snare and hat get their hiss.
struct LowPass {
    float y = 0;
    float a;
    explicit LowPass(float cutoff) : a(1.0f - std::exp(-kTwoPi * cutoff * kDt)) {}
    // Changes the cutoff but keeps y, so a filter can be swept while it runs without a jump in the
    // sound.
    void Set(float cutoff) { a = 1.0f - std::exp(-kTwoPi * cutoff * kDt); }
    float Step(float x) {
        y += a * (x - y);
        return y;
    }
};

// Where the samples of one note go: straight into a section, or around the ring of a loop.
struct Sink {
    // A reference to the Renderer's buffer, which must neither be resized nor go away while a
    // voice is writing.
    std::vector<float>& buf;
    bool ring;
    size_t at;
    bool Add(size_t i, float x) {   // false once past the end of a section
        // With a buffer of 1000 samples and a note starting at 990, sample 15 lands on 1005: a
        // loop writes it to 5, where the note's tail sounds under the next pass, while a section
        // drops it and returns false, on which the voices stop early.
        size_t k = at + i;
        if (k >= buf.size()) {
            if (!ring) return false;
            k %= buf.size();
        }
        buf[k] += x;
        return true;
    }
};

// Attack-sustain-release over a note of `len` seconds.
float Asr(float t, float len, float attack, float release) {
    float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    // Linear fall after the note's end: with len 1 and release 0.2, t = 1.1 gives 0.5. The result
    // multiplies the attack, so a note shorter than its attack fades from whatever level it has
    // reached. Release must be above zero; attack may be zero.
    float r = t > len ? std::max(0.0f, 1.0f - (t - len) / release) : 1.0f;
    return a * r;
}

void Pad(Sink& s, float f, float len, float gain) {
    const SineTable& sn = Sin();
    const float release = 0.9f;
    size_t n = static_cast<size_t>((len + release) * kRate);
    double p1 = 0, p2 = 0.25, p3 = 0.5;
    const double d1 = f * 0.9985 * kDt, d2 = f * 1.0015 * kDt, d3 = 2.0 * f * kDt;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        float env = Asr(t, len, 0.9f, release) * (1.0f + 0.06f * sn(t * 0.35));   // a slow breath
        float x = sn(p1) + sn(p2) + 0.3f * sn(p3);
        p1 += d1;
        p2 += d2;
        p3 += d3;
        if (!s.Add(i, x * env * gain * 0.5f)) return;
    }
}

// A plucked string by the Karplus-Strong method: one period of filtered noise goes round in a
// loop, and each pass averages neighbouring samples, so the highs die first and a tone of the
// loop's pitch remains. The loop length is a whole number of samples, so the pitch is rounded to
// what that allows, most noticeably for high notes.
void Pluck(Sink& s, float f, float len, float gain, Noise& noise, float brightness) {
    size_t period = std::max<size_t>(2, static_cast<size_t>(static_cast<float>(kRate) / f));
    std::vector<float> buf(period);
    LowPass shape(2000.0f + 6000.0f * brightness);   // a softer pick has fewer highs
    for (float& b : buf) b = shape.Step(noise.Next());
    float ring = len + 0.6f;
    size_t n = static_cast<size_t>(ring * kRate);
    // The loop gain is twice this value: at brightness 0.5 it is 2 * 0.4991 = 0.9982 per pass. It
    // must stay below 0.5, which holds for brightness under 1.25; above that the string would grow
    // louder instead of dying away.
    const float damp = 0.4985f + 0.0012f * brightness;
    for (size_t i = 0; i < n; ++i) {
        size_t k = i % period;
        float out = buf[k];
        buf[k] = (buf[k] + buf[(k + 1) % period]) * damp;
        float t = static_cast<float>(i) * kDt;
        // A 2.5 ms rise hides the click of the noise's start, and the 0.6 s fall after len matches
        // the extra time in `ring`, so the note reaches zero just as the loop ends.
        float env = std::min(1.0f, t * 400.0f) * (t > len ? std::max(0.0f, 1.0f - (t - len) / 0.6f) : 1.0f);
        if (!s.Add(i, out * env * gain)) return;
    }
}

void Flute(Sink& s, float f, float len, float gain, Noise& noise) {
    const SineTable& sn = Sin();
    const float release = 0.18f;
    size_t n = static_cast<size_t>((len + release) * kRate);
    double phase = 0;
    LowPass breath(1800.0f);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        float vib = 1.0f + 0.0045f * sn(t * 5.2) * std::min(1.0f, t / 0.35f);
        // The phase is accumulated rather than computed as f * t because the vibrato changes the
        // frequency from sample to sample; multiplying by t would turn those changes into growing
        // phase jumps. The vibrato itself swells in over the first 0.35 s.
        phase += f * vib * kDt;
        float env = Asr(t, len, 0.07f, release) * (0.88f + 0.12f * std::exp(-t * 3.0f));
        float x = sn(phase) + 0.22f * sn(phase * 2.0) + 0.06f * sn(phase * 3.0) + 0.5f * breath.Step(noise.Next()) * 0.12f;
        if (!s.Add(i, x * env * gain)) return;
    }
}

void Bass(Sink& s, float f, float len, float gain) {
    const SineTable& sn = Sin();
    size_t n = static_cast<size_t>((len + 0.25f) * kRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        phase += f * kDt;
        float env = Asr(t, len, 0.015f, 0.25f) * (0.55f + 0.45f * std::exp(-t * 2.5f));
        float x = sn(phase) + 0.35f * sn(phase * 2.0) + 0.1f * sn(phase * 3.0);
        if (!s.Add(i, x * env * gain)) return;
    }
}

// The partials are not whole multiples of the pitch, which makes the tone metallic, and the higher
// ones die faster. The ring is fixed at 2.6 s, so the length written in a note has no effect on
// this voice.
void Bell(Sink& s, float f, float gain) {
    const SineTable& sn = Sin();
    const float ratios[4] = {1.0f, 2.76f, 5.4f, 8.93f};
    const float amps[4] = {1.0f, 0.45f, 0.2f, 0.08f};
    const float decay[4] = {1.3f, 2.4f, 4.0f, 6.0f};
    size_t n = static_cast<size_t>(2.6f * kRate);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        float x = 0;
        for (int k = 0; k < 4; ++k) x += amps[k] * sn(f * ratios[k] * t) * std::exp(-t * decay[k]);
        if (!s.Add(i, x * std::min(1.0f, t * 1500.0f) * gain)) return;
    }
}

void Shaker(Sink& s, float gain, Noise& noise) {
    LowPass lp(3500.0f);
    size_t n = static_cast<size_t>(0.09f * kRate);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        float x = noise.Next();
        // Input minus its low-passed self leaves the part above roughly 3500 Hz. The 12 ms rise
        // below makes it a soft swish instead of a tick.
        float hi = x - lp.Step(x);
        float env = std::min(1.0f, t / 0.012f) * std::exp(-t * 45.0f);
        if (!s.Add(i, hi * env * gain)) return;
    }
}

void Kick(Sink& s, float gain) {
    size_t n = static_cast<size_t>(0.32f * kRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        // The pitch drops from 158 Hz at the start towards 48 Hz, reaching about 55 Hz after 0.1
        // s; that fast drop gives the thump.
        phase += (48.0f + 110.0f * std::exp(-t * 28.0f)) * kDt;
        float x = Sin()(phase) * std::exp(-t * 9.0f) * std::min(1.0f, t * 2000.0f);
        if (!s.Add(i, x * gain)) return;
    }
}

void Snare(Sink& s, float gain, Noise& noise) {
    LowPass lp(1400.0f);
    size_t n = static_cast<size_t>(0.22f * kRate);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        float x = noise.Next();
        float body = (x - lp.Step(x)) * std::exp(-t * 17.0f) * 0.7f;
        // The 185 Hz tone dies faster than the noise: after 0.1 s it is down to about 6% of its
        // start and the noise to 18%, so the hit begins with a knock and ends as hiss.
        float tone = Sin()(185.0 * t) * std::exp(-t * 28.0f) * 0.45f;
        if (!s.Add(i, (body + tone) * std::min(1.0f, t * 3000.0f) * gain)) return;
    }
}

void Hat(Sink& s, float gain, Noise& noise) {
    LowPass lp(6000.0f);
    size_t n = static_cast<size_t>(0.05f * kRate);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        float x = noise.Next();
        if (!s.Add(i, (x - lp.Step(x)) * std::exp(-t * 90.0f) * gain)) return;
    }
}

void Tom(Sink& s, float f, float gain) {
    size_t n = static_cast<size_t>(0.3f * kRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        // Starts half as high again as the note and settles on it: note 57 slides from 330 Hz down
        // to 220 Hz.
        phase += f * (1.0f + 0.5f * std::exp(-t * 20.0f)) * kDt;
        if (!s.Add(i, Sin()(phase) * std::exp(-t * 11.0f) * std::min(1.0f, t * 2000.0f) * gain)) return;
    }
}

// A few harmonics of a saw (band-limited by construction) through a filter that closes.
void Brass(Sink& s, float f, float len, float gain) {
    const SineTable& sn = Sin();
    const float release = 0.12f;
    size_t n = static_cast<size_t>((len + release) * kRate);
    // Keeps the highest partial at or below 5000 Hz for notes up to that pitch: 440 Hz would allow
    // 11 and is capped at 8, 1000 Hz gets 5. The outer max leaves a note above 5000 Hz its
    // fundamental.
    int harmonics = std::max(1, std::min(8, static_cast<int>(5000.0f / f)));
    LowPass lp(3000.0f);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        float x = 0;
        for (int h = 1; h <= harmonics; ++h) x += sn(f * static_cast<float>(h) * t) / static_cast<float>(h);
        // The cutoff falls from 3300 Hz to 700 Hz, passing about 1990 Hz at 0.1 s, for a bright
        // attack and a duller hold. This runs before the first Step, so the 3000 Hz given to the
        // constructor isn't heard.
        lp.Set(700.0f + 2600.0f * std::exp(-t * 7.0f));
        float env = Asr(t, len, 0.02f, release);
        if (!s.Add(i, lp.Step(x) * env * gain)) return;
    }
}

// Odd harmonics: hollow and clear over the drums.
void Lead(Sink& s, float f, float len, float gain) {
    const SineTable& sn = Sin();
    const float release = 0.1f;
    size_t n = static_cast<size_t>((len + release) * kRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        // Vibrato waits 0.15 s and is full at 0.45 s, so short notes stay straight.
        float vib = 1.0f + 0.005f * sn(t * 5.5) * std::min(1.0f, std::max(0.0f, t - 0.15f) / 0.3f);
        phase += f * vib * kDt;
        float x = sn(phase) + 0.3f * sn(phase * 3.0) + 0.12f * sn(phase * 5.0);
        if (!s.Add(i, x * Asr(t, len, 0.02f, release) * gain)) return;
    }
}

void Strings(Sink& s, float f, float len, float gain) {
    const SineTable& sn = Sin();
    const float release = 0.4f;
    size_t n = static_cast<size_t>((len + release) * kRate);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * kDt;
        float x = 0;
        // Each harmonic is a pair 0.2% below and above its pitch, which beats slowly like several
        // players. Weighting by 1/h² keeps the upper harmonics soft.
        for (int h = 1; h <= 4; ++h) x += (sn(f * 0.998f * h * t) + sn(f * 1.002f * h * t)) / static_cast<float>(h * h);
        if (!s.Add(i, x * Asr(t, len, 0.25f, release) * gain * 0.5f)) return;
    }
}

void RenderNote(const Note& n, Sink& sink, float secondsPerBeat, Noise& noise) {
    float len = n.beats * secondsPerBeat;
    float f = Freq(n.midi);
    switch (n.voice) {
        case Voice::Pad: Pad(sink, f, len, n.gain); break;
        case Voice::Pluck: Pluck(sink, f, len, n.gain, noise, 0.5f); break;
        case Voice::Flute: Flute(sink, f, len, n.gain, noise); break;
        case Voice::Bass: Bass(sink, f, len, n.gain); break;
        case Voice::Bell: Bell(sink, f, n.gain); break;
        case Voice::Shaker: Shaker(sink, n.gain, noise); break;
        case Voice::Kick: Kick(sink, n.gain); break;
        case Voice::Snare: Snare(sink, n.gain, noise); break;
        case Voice::Hat: Hat(sink, n.gain, noise); break;
        case Voice::Tom: Tom(sink, f, n.gain); break;
        case Voice::Brass: Brass(sink, f, len, n.gain); break;
        case Voice::Lead: Lead(sink, f, len, n.gain); break;
        case Voice::Strings: Strings(sink, f, len, n.gain); break;
    }
}

// ---------------------------------------------------------------- the calm theme

// D major at 84 beats a minute. Chords by name, voiced around middle C for the pad.
struct Chord {
    int root;                 // midi of the root in the bass octave (D2 = 38 ...)
    std::array<int, 3> pad;   // the pad's voicing
    std::array<int, 4> arp;   // harp notes, low to high
};
const Chord D{38, {57, 62, 66}, {62, 66, 69, 74}};
const Chord Bm{35, {54, 59, 62}, {59, 62, 66, 71}};
const Chord G{43, {55, 59, 62}, {55, 59, 62, 67}};
const Chord A{45, {57, 61, 64}, {57, 61, 64, 69}};
const Chord Em{40, {55, 59, 64}, {59, 64, 67, 71}};
const Chord Fsm{42, {54, 57, 61}, {57, 61, 66, 69}};

// One melody note. The beat counts from the start of the phrase, and Melody adds the position of
// the phrase's first bar.
struct Line {
    float beat, beats;
    int midi;
};

// Collects one section's notes, with four beats to the bar. The unevenness comes from a single
// noise stream, so the order of calls matters: adding or moving a HarpBar, Melody or ShakerBar
// call changes the jitter of those after it. Done moves the score out, so call it last and once.
class CalmWriter {
public:
    explicit CalmWriter(std::string name, int bars, uint32_t seed) : noise_(seed) {
        score_.name = std::move(name);
        score_.bpm = 84.0f;
        score_.beats = static_cast<float>(bars * 4);
        score_.master = 0.62f;
    }
    // Small, repeatable unevenness in time and touch, as a player has.
    float Jitter(float amount) { return noise_.Next() * amount; }
    void Add(Voice v, float beat, float beats, int midi, float gain) {
        // Jitter can push a note at beat 0 below zero, and a negative start would turn into a huge
        // sample position in Renderer::Step and the note would be lost; hence the floor.
        score_.notes.push_back({v, std::max(0.0f, beat), beats, midi, gain});
    }
    void PadBar(int bar, const Chord& c, float gain = 0.09f, float beats = 4.0f) {
        for (int m : c.pad) Add(Voice::Pad, bar * 4.0f, beats, m, gain);
    }
    void BassBar(int bar, const Chord& c, float gain = 0.28f) {
        Add(Voice::Bass, bar * 4.0f, 1.8f, c.root, gain);
        // The fifth above the root, seven semitones up, on the bar's third beat and a little
        // softer.
        Add(Voice::Bass, bar * 4.0f + 2.0f, 1.6f, c.root + 7, gain * 0.8f);
    }
    // Harp: `pattern` indexes the chord's four notes, one per step of `step` beats.
    void HarpBar(int bar, const Chord& c, const std::vector<int>& pattern, float step, float gain) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            // A negative entry is a rest and draws no jitter. With a step of 0.5, {0, -1, 2, 1, 3,
            // -1, 2, 1} plays at beats 0, 1, 1.5, 2, 3 and 3.5. Other entries must be 0 to 3, and
            // size times step should come to the bar's 4 beats.
            if (pattern[i] < 0) continue;
            float beat = bar * 4.0f + step * static_cast<float>(i) + Jitter(0.02f);
            Add(Voice::Pluck, beat, step * 1.6f, c.arp[static_cast<size_t>(pattern[i])], gain * (1.0f + Jitter(0.12f)));
        }
    }
    void Melody(Voice v, int firstBar, const std::vector<Line>& line, float gain, int transpose = 0) {
        for (const Line& l : line)
            Add(v, firstBar * 4.0f + l.beat + Jitter(0.015f), l.beats * 0.96f, l.midi + transpose, gain * (1.0f + Jitter(0.08f)));
    }
    void ShakerBar(int bar, float gain) {
        // Eighths, with the off-beats louder than the beats.
        for (int e = 0; e < 8; ++e)
            Add(Voice::Shaker, bar * 4.0f + 0.5f * e + Jitter(0.01f), 0.1f, 0, gain * (e % 2 ? 1.0f : 0.55f));
    }
    Score Done() { return std::move(score_); }

private:
    Score score_;
    Noise noise_;
};

// Melody lines: (beat within the phrase, length in beats, pitch).
const std::vector<Line> kTuneA = {
    {0, 1.5f, 78}, {1.5f, 0.5f, 76}, {2, 1, 74}, {3, 1, 69},      // D
    {4, 1.5f, 71}, {5.5f, 0.5f, 73}, {6, 1, 74}, {7, 1, 78},      // Bm
    {8, 1.5f, 79}, {9.5f, 0.5f, 78}, {10, 1, 76}, {11, 1, 74},    // G
    {12, 3, 76},                                                  // A
    {16, 1.5f, 78}, {17.5f, 0.5f, 81}, {18, 1, 81}, {19, 1, 78},  // D
    {20, 1.5f, 83}, {21.5f, 0.5f, 81}, {22, 1, 78}, {23, 1, 74},  // Bm
    {24, 1, 76}, {25, 1, 79}, {26, 1, 78}, {27, 1, 76},           // Em
    {28, 2, 73}, {30, 1.5f, 76},                                  // A
};
const std::vector<Line> kTuneB = {
    {0, 2, 83}, {2, 1, 81}, {3, 1, 79},                           // G
    {4, 3, 78}, {7, 1, 81},                                       // D
    {8, 2, 79}, {10, 1, 78}, {11, 1, 76},                         // Em
    {12, 2, 78}, {14, 2, 74},                                     // Bm
    {16, 1.5f, 83}, {17.5f, 0.5f, 86}, {18, 1, 83}, {19, 1, 81},  // G
    {20, 2, 81}, {22, 1, 78}, {23, 1, 74},                        // D
    {24, 1, 76}, {25, 1, 78}, {26, 1, 79}, {27, 1, 83},           // Em
    {28, 3, 81},                                                  // A
};
const std::vector<Line> kTuneC = {
    {0, 4, 78}, {4, 2, 74}, {6, 2, 76}, {8, 3, 78}, {11, 1, 81}, {12, 4, 76},
    {16, 2, 74}, {18, 2, 78}, {20, 2, 79}, {22, 2, 83}, {24, 2, 81}, {26, 1, 79}, {27, 1, 76}, {28, 4, 76},
};
// The first tune again, the harmony a third below it.
const std::vector<Line> kTuneAHarmony = {
    {0, 1.5f, 74}, {1.5f, 0.5f, 73}, {2, 1, 71}, {3, 1, 66},
    {4, 1.5f, 66}, {5.5f, 0.5f, 69}, {6, 1, 71}, {7, 1, 74},
    {8, 1.5f, 74}, {9.5f, 0.5f, 74}, {10, 1, 71}, {11, 1, 71},
    {12, 3, 73},
    {16, 1.5f, 74}, {17.5f, 0.5f, 78}, {18, 1, 78}, {19, 1, 74},
    {20, 1.5f, 78}, {21.5f, 0.5f, 78}, {22, 1, 74}, {23, 1, 71},
    {24, 1, 71}, {25, 1, 76}, {26, 1, 74}, {27, 1, 71},
    {28, 2, 69}, {30, 1.5f, 73},
};
const std::vector<Line> kTuneE = {
    {0, 1, 74}, {1, 1, 71}, {2, 2, 79},      // G
    {4, 1, 76}, {5, 1, 73}, {6, 2, 81},      // A
    {8, 1, 78}, {9, 1, 73}, {10, 2, 81},     // F#m
    {12, 1, 78}, {13, 1, 74}, {14, 2, 83},   // Bm
    {16, 1, 79}, {17, 1, 76}, {18, 2, 83},   // Em
    {20, 1, 81}, {21, 1, 76}, {22, 2, 85},   // A
    {24, 1, 78}, {25, 1, 74}, {26, 2, 86},   // D
    {28, 2, 85}, {30, 1.5f, 81},             // A
};

Score LeadIn() {
    CalmWriter w("calm_leadin", 2, 0xC0A1);
    w.PadBar(0, D, 0.1f, 7.0f);
    w.Add(Voice::Bell, 0.0f, 1.0f, 74, 0.12f);
    w.Add(Voice::Bell, 4.0f, 1.0f, 81, 0.08f);
    return w.Done();
}

Score Intro() {
    CalmWriter w("calm_intro", 4, 0xC0A2);
    const Chord* chords[4] = {&D, &G, &D, &A};
    for (int b = 0; b < 4; ++b) {
        w.PadBar(b, *chords[b], 0.1f);
        w.HarpBar(b, *chords[b], {0, 1, 2, 3, 2, 1, 2, 1}, 0.5f, 0.22f);
        // The bass waits until the third bar, so the intro fills out before the tune.
        if (b >= 2) w.BassBar(b, *chords[b], 0.22f);
    }
    w.Add(Voice::Bell, 0.0f, 1.0f, 86, 0.08f);
    w.Add(Voice::Bell, 8.0f, 1.0f, 81, 0.07f);
    return w.Done();
}

Score SectionA() {
    CalmWriter w("calm_a", 8, 0xC0A3);
    const Chord* chords[8] = {&D, &Bm, &G, &A, &D, &Bm, &Em, &A};
    for (int b = 0; b < 8; ++b) {
        w.PadBar(b, *chords[b]);
        w.BassBar(b, *chords[b]);
        w.HarpBar(b, *chords[b], {0, 2, 1, 2}, 1.0f, 0.12f);
    }
    w.Melody(Voice::Flute, 0, kTuneA, 0.3f);
    return w.Done();
}

Score SectionB() {
    CalmWriter w("calm_b", 8, 0xC0A4);
    const Chord* chords[8] = {&G, &D, &Em, &Bm, &G, &D, &Em, &A};
    for (int b = 0; b < 8; ++b) {
        w.PadBar(b, *chords[b]);
        w.BassBar(b, *chords[b]);
        w.HarpBar(b, *chords[b], {0, -1, 2, 1, 3, -1, 2, 1}, 0.5f, 0.1f);
    }
    w.Melody(Voice::Flute, 0, kTuneB, 0.26f);
    return w.Done();
}

Score SectionC() {
    CalmWriter w("calm_c", 8, 0xC0A5);
    const Chord* chords[8] = {&Bm, &G, &D, &A, &Bm, &G, &Em, &A};
    for (int b = 0; b < 8; ++b) {
        w.PadBar(b, *chords[b], 0.1f);
        w.BassBar(b, *chords[b], 0.24f);
        w.HarpBar(b, *chords[b], {0, 1, 2, 3, 2, 1, 0, 1}, 0.5f, 0.14f);
    }
    w.Melody(Voice::Flute, 0, kTuneC, 0.22f);
    return w.Done();
}

Score SectionD() {
    CalmWriter w("calm_d", 8, 0xC0A6);
    // The same chords as SectionA, because the same tune is played over them; change one and the
    // other must follow.
    const Chord* chords[8] = {&D, &Bm, &G, &A, &D, &Bm, &Em, &A};
    for (int b = 0; b < 8; ++b) {
        w.PadBar(b, *chords[b], 0.08f);
        w.BassBar(b, *chords[b]);
        w.HarpBar(b, *chords[b], {0, 1, 2, 1, 3, 1, 2, 1}, 0.5f, 0.1f);
        w.ShakerBar(b, 0.05f);
    }
    w.Melody(Voice::Flute, 0, kTuneA, 0.26f);
    // The harmony matches kTuneA note for note in start and length, three to five semitones lower,
    // so edits to the rhythm belong in both. Its jitter is drawn separately, so the two lines
    // drift apart slightly like two players.
    w.Melody(Voice::Flute, 0, kTuneAHarmony, 0.13f);
    return w.Done();
}

Score SectionE() {
    CalmWriter w("calm_e", 8, 0xC0A7);
    const Chord* chords[8] = {&G, &A, &Fsm, &Bm, &Em, &A, &D, &A};
    for (int b = 0; b < 8; ++b) {
        w.PadBar(b, *chords[b], 0.09f);
        w.BassBar(b, *chords[b], 0.2f);
        w.HarpBar(b, *chords[b], {0, 2, 3, 2}, 1.0f, 0.16f);
        w.ShakerBar(b, 0.05f);
    }
    w.Melody(Voice::Pluck, 0, kTuneE, 0.9f);
    w.Melody(Voice::Pluck, 0, kTuneE, 0.3f, -12);   // doubled an octave down, like a guitar under the harp
    return w.Done();
}

// ---------------------------------------------------------------- the battle theme

struct BattleChord {
    int root;                 // bass octave
    std::array<int, 3> stab;  // brass voicing
};

}  // namespace

size_t Score::frames() const { return static_cast<size_t>(std::lround(seconds() * static_cast<float>(kRate))); }

std::vector<Score> CalmSections() {
    return {LeadIn(), Intro(), SectionA(), SectionB(), SectionC(), SectionD(), SectionE()};
}

Score BattleTheme() {
    Score s;
    s.name = "battle";
    s.bpm = 132.0f;
    s.beats = 64.0f;
    // Tails that run past beat 64 wrap to the start, and Finish leaves out the fades, so the end
    // flows into the beginning when the buffer repeats.
    s.ring = true;
    s.master = 0.4f;
    auto add = [&](Voice v, float beat, float beats, int midi, float gain) { s.notes.push_back({v, beat, beats, midi, gain}); };
    // A minor: Am F G Em | Am F Dm E | F G Am Am | F G E E
    const BattleChord Am{45, {69, 72, 76}}, F{41, {69, 72, 77}}, Gc{43, {67, 71, 74}}, Emc{40, {67, 71, 76}},
        Dm{38, {69, 74, 77}}, E{40, {68, 71, 76}};
    // One chord per bar: 16 bars of 4 beats make the 64 beats set above, and the tune below is
    // written against this order.
    const BattleChord* bars[16] = {&Am, &F, &Gc, &Emc, &Am, &F, &Dm, &E, &F, &Gc, &Am, &Am, &F, &Gc, &E, &E};
    for (int b = 0; b < 16; ++b) {
        const BattleChord& c = *bars[b];
        float at = b * 4.0f;
        // Drums: kick on one, the "and" of two and three; snare on two and four; eighth hats.
        for (float k : {0.0f, 1.5f, 2.0f}) add(Voice::Kick, at + k, 0.5f, 0, 0.9f);
        if (b % 2 == 1) add(Voice::Kick, at + 3.5f, 0.5f, 0, 0.6f);
        for (float sn : {1.0f, 3.0f}) add(Voice::Snare, at + sn, 0.5f, 0, 0.55f);
        // Bars 8 and 16 close a phrase: the hats stop for the last beat, from e = 6 on, and four
        // falling toms a quarter beat apart take their place.
        bool fill = b == 7 || b == 15;
        for (int e = 0; e < 8; ++e) {
            if (fill && e >= 6) continue;
            add(Voice::Hat, at + 0.5f * e, 0.2f, 0, e % 2 ? 0.18f : 0.28f);
        }
        if (fill) {
            const int toms[4] = {57, 52, 48, 45};
            for (int t = 0; t < 4; ++t) add(Voice::Tom, at + 3.0f + 0.25f * t, 0.25f, toms[t], 0.5f);
        }
        // Driving bass in eighths, walking up to the next root at the end of the bar.
        for (int e = 0; e < 8; ++e) {
            // Six eighths on the root, then the fifth and the octave: over Am that is 45 six
            // times, then 52 and 57.
            int m = c.root;
            if (e == 6) m = c.root + 7;
            if (e == 7) m = c.root + 12;
            add(Voice::Pluck, at + 0.5f * e, 0.42f, m, 0.42f);
        }
        add(Voice::Strings, at, 4.0f, c.root + 12, 0.1f);
        add(Voice::Strings, at, 4.0f, c.root + 19, 0.07f);
        // Brass stabs; the middle phrase pushes harder.
        std::vector<float> stabs = (b >= 8 && b < 10) ? std::vector<float>{0.0f, 0.75f, 1.5f, 2.5f, 3.0f}
                                                     : std::vector<float>{0.0f, 2.5f};
        // Bars 9 and 10, where the tune is silent from beat 32 to 40, get five stabs instead of
        // two, so the brass fills the gap. The voicings are played an octave below where they are
        // written.
        for (float st : stabs)
            for (int m : c.stab) add(Voice::Brass, at + st, 0.45f, m - 12, 0.1f);
    }
    // The tune (beat, length, pitch), A minor around A4.
    const std::vector<Line> tune = {
        {0, 1, 69}, {1, 0.5f, 72}, {1.5f, 0.5f, 76}, {2, 1.5f, 81}, {3.5f, 0.5f, 79},      // Am
        {4, 1, 77}, {5, 0.5f, 76}, {5.5f, 0.5f, 74}, {6, 2, 72},                           // F
        {8, 1, 74}, {9, 1, 79}, {10, 0.5f, 77}, {10.5f, 0.5f, 76}, {11, 1, 74},           // G
        {12, 3, 76},                                                                        // Em
        {16, 1.5f, 81}, {17.5f, 0.5f, 79}, {18, 1, 76}, {19, 1, 72},                       // Am
        {20, 1.5f, 77}, {21.5f, 0.5f, 76}, {22, 1, 72}, {23, 1, 69},                       // F
        {24, 1, 74}, {25, 1, 77}, {26, 1, 81}, {27, 1, 77},                                // Dm
        {28, 2, 76}, {30, 1, 80}, {31, 1, 83},                                             // E
        {40, 0.5f, 81}, {40.5f, 0.5f, 81}, {41, 0.5f, 79}, {41.5f, 0.5f, 81}, {42, 2, 84}, // Am
        {44, 1, 83}, {45, 1, 81}, {46, 2, 76},                                             // Am
        {48, 2, 77}, {50, 2, 81},                                                          // F
        {52, 2, 79}, {54, 2, 83},                                                          // G
        {56, 4, 80},                                                                        // E
        {60, 2, 76},                                                                        // E
    };
    for (const Line& l : tune) add(Voice::Lead, l.beat, l.beats * 0.92f, l.midi, 0.24f);
    return s;
}

// Works on its own copy, so the caller's score keeps its order. The sort has to be stable because
// a note's index feeds its noise seed in Step: notes on the same beat must keep their written
// order to sound the same each time.
Renderer::Renderer(const Score& score) : score_(score) {
    // Long notes first would not help the ear; notes go in order of their start.
    std::stable_sort(score_.notes.begin(), score_.notes.end(), [](const Note& a, const Note& b) { return a.beat < b.beat; });
}

// Renders up to maxNotes more notes and returns true once the buffer is finished, so the work can
// be spread over many calls. The call that reaches the last note also runs Finish; a score without
// notes finishes on its first call.
bool Renderer::Step(int maxNotes) {
    if (done_) return true;
    if (buffer_.empty()) buffer_.assign(score_.frames(), 0.0f);   // on the first step, not when queued
    float spb = 60.0f / score_.bpm;
    for (int i = 0; i < maxNotes && next_ < score_.notes.size(); ++i, ++next_) {
        const Note& n = score_.notes[next_];
        // Each note has its own noise seed, so a note sounds the same however the work is split.
        Noise noise(0x9E3779B9u ^ static_cast<uint32_t>(next_ * 2654435761u) ^ static_cast<uint32_t>(n.midi));
        Sink sink{buffer_, score_.ring, static_cast<size_t>(std::lround(n.beat * spb * static_cast<float>(kRate)))};
        // A note starting past the end of a section has nothing to add; it still counts towards
        // maxNotes. In a loop the Sink wraps it instead.
        if (sink.at >= buffer_.size() && !score_.ring) continue;
        RenderNote(n, sink, spb, noise);
    }
    if (next_ >= score_.notes.size()) Finish();
    return done_;
}

void Renderer::Finish() {
    // The gain and fades change the buffer in place, so a second run would apply them twice.
    if (done_) return;
    for (float& x : buffer_) x *= score_.master;
    if (!score_.ring) {
        // A section starts and ends in silence: any two join without a click.
        size_t in = static_cast<size_t>(0.006f * kRate), out = static_cast<size_t>(0.05f * kRate);
        // The ramps start from zero, so the first sample and, below, the last are exactly 0. The
        // size checks cover a buffer shorter than a fade. The closing fade also catches notes cut
        // off by the section's end, such as the release of a pad held to the last beat.
        for (size_t i = 0; i < in && i < buffer_.size(); ++i) buffer_[i] *= static_cast<float>(i) / static_cast<float>(in);
        for (size_t i = 0; i < out && i < buffer_.size(); ++i)
            buffer_[buffer_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
    // A safety net only: the scores are mixed to stay well below full scale.
    for (float& x : buffer_) x = std::clamp(x, -0.98f, 0.98f);
    done_ = true;
}

// Renders whatever is left, then gives the buffer away. Call it once: done_ stays true, so nothing
// is rendered again for a second call.
std::vector<float> Renderer::Take() {
    while (!done_) Step(1 << 20);
    return std::move(buffer_);
}

// Does the whole score in one blocking call; use a Renderer and Step to spread the work.
std::vector<float> Render(const Score& score) { return Renderer(score).Take(); }

}  // namespace gw::Music
