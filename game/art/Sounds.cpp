/*
 * Synthesises the sound effects sample by sample from sine waves, filtered noise and decay curves.
 * A public function such as Cannon() asks Cached for a clip by name; Cached keeps one deferred
 * clip per name in the run's SoundCache, and that clip calls Generate with the same name when its
 * samples are wanted. Generate picks the Make function, so the strings in Names, in Generate and
 * in the public functions have to agree. Noise generators and filters are local to one Make call,
 * so clips can be built in any order.
 */
#include "game/art/Sounds.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/RunContext.h"
#include "game/art/SynthNoise.h"

namespace gw::Sounds {
namespace {
constexpr float kTwoPi = 6.28318530718f;
// Sample index times kDt gives the time in seconds that the envelopes below are written in.
constexpr float kDt = 1.0f / static_cast<float>(kRate);

using Noise = SynthNoise;

// One-pole low-pass filter; cutoff in Hz.
struct LowPass {
    // The previous output. It carries over from sample to sample, so each filtered signal needs a
    // LowPass of its own.
    float y = 0;
    float Step(float x, float cutoff) {
        // For a positive cutoff this lies between 0 and 1, so y moves towards x without
        // overshooting: 300 Hz gives about 0.08, 2500 Hz about 0.51.
        float a = 1.0f - std::exp(-kTwoPi * cutoff * kDt);
        y += a * (x - y);
        return y;
    }
};

// Rounds down: 0.35 s gives 7717 samples, not 7717.5. The argument must not be negative, as the
// result is unsigned.
size_t Samples(float seconds) { return static_cast<size_t>(seconds * static_cast<float>(kRate)); }


// Equal temperament from note 69 at 440 Hz; 12 steps double the pitch, so 81 is 880 Hz and 76
// about 659 Hz.
float Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

std::vector<float> MakeCannon() {
    std::vector<float> v(Samples(1.1f));
    Noise n(0xCA77);
    LowPass lp, lp2;
    float phase = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float boomF = 38.0f + 70.0f * std::exp(-t * 9.0f);   // pitch falls as the boom spreads
        // The phase is summed step by step because boomF changes; sin(kTwoPi * boomF * t) would
        // bend the pitch further than boomF says. It starts at 108 Hz and is near 66 Hz after 0.1
        // s.
        phase += kTwoPi * boomF * kDt;
        float boom = std::sin(phase) * std::exp(-t * 4.5f);
        float crack = n.Next() * std::exp(-t * 40.0f);
        // Crack and rumble draw from the same generator in turn, so adding, removing or reordering
        // a draw changes the whole clip.
        float rumble = lp.Step(n.Next(), 300.0f) * 3.0f * std::exp(-t * 3.0f);
        // The last factor ramps up over 1.25 ms, about 28 samples, so the clip starts from zero
        // without a click.
        v[i] = lp2.Step(0.9f * boom + 0.5f * crack + 0.6f * rumble, 2500.0f) * std::min(1.0f, t * 800.0f);
    }
    // The layers can add up to more than 1, so the level is set last, on the finished mix.
    NormaliseSamples(v, 0.9f);
    return v;
}

std::vector<float> MakeSplash() {
    std::vector<float> v(Samples(0.9f));
    Noise n(0x5A1A);
    LowPass lp, hp;
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float env = std::min(1.0f, t * 40.0f) * std::exp(-t * 5.5f);
        float x = n.Next();
        // hp is a low-pass too: taking away part of its output thins the sound below about 250 Hz.
        // Both filters must get the same x, or the subtraction would add noise. The first cutoff
        // slides from 2200 to about 850 Hz and stays positive for the 0.9 s.
        float band = lp.Step(x, 2200.0f - 1500.0f * t) - hp.Step(x, 250.0f) * 0.6f;
        // A few bubbles rising in pitch.
        float bubbles = 0;
        for (int k = 0; k < 4; ++k) {
            float start = 0.12f + 0.11f * static_cast<float>(k);
            if (t > start) {
                float tb = t - start;
                // The tb * tb term makes the pitch f * (1 + 6 * tb): the first bubble starts at
                // 500 Hz and reaches 650 Hz after 0.05 s.
                bubbles += std::sin(kTwoPi * (500.0f + 180.0f * static_cast<float>(k)) * tb * (1.0f + tb * 3.0f)) *
                           std::exp(-tb * 30.0f) * 0.25f;
            }
        }
        v[i] = band * env + bubbles;
    }
    NormaliseSamples(v, 0.7f);
    return v;
}

std::vector<float> MakeExplosion() {
    std::vector<float> v(Samples(1.6f));
    Noise n(0xB00A);
    LowPass lp, lp2;
    float phase = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float env = std::min(1.0f, t * 300.0f) * std::exp(-t * 2.6f);
        float body = lp.Step(n.Next(), 600.0f + 2400.0f * std::exp(-t * 6.0f)) * 2.5f;
        phase += kTwoPi * (30.0f + 40.0f * std::exp(-t * 5.0f)) * kDt;
        float low = std::sin(phase) * std::exp(-t * 3.0f);
        // The threshold climbs from 0.985 towards 0.995, so crackles grow rarer. The second draw
        // happens only on a hit, yet the fixed seed still gives the same sequence.
        float crackle = (n.Next() > 0.995f - 0.01f * std::exp(-t * 2.0f)) ? n.Next() * 0.8f : 0.0f;
        v[i] = lp2.Step(body * env + 0.8f * low + crackle * env, 5000.0f);
    }
    NormaliseSamples(v, 0.95f);
    return v;
}

std::vector<float> MakeClick() {
    std::vector<float> v(Samples(0.06f));
    Noise n(0xC11C);
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        // The noise fades five times faster than the tone, leaving a tick at the front and a short
        // ping.
        v[i] = std::sin(kTwoPi * 1900.0f * t) * std::exp(-t * 120.0f) + n.Next() * 0.3f * std::exp(-t * 600.0f);
    }
    NormaliseSamples(v, 0.6f);
    return v;
}

std::vector<float> MakeCoins() {
    std::vector<float> v(Samples(0.7f));
    const float starts[3] = {0.0f, 0.08f, 0.17f};
    const float base[3] = {2093.0f, 2637.0f, 3136.0f};
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float x = 0;
        for (int k = 0; k < 3; ++k) {
            if (t < starts[k]) continue;
            float tk = t - starts[k];
            float f = base[k];
            // Inharmonic partials make it ring like metal.
            x += (std::sin(kTwoPi * f * tk) + 0.5f * std::sin(kTwoPi * f * 2.76f * tk) + 0.25f * std::sin(kTwoPi * f * 5.4f * tk)) *
                 std::exp(-tk * 9.0f) * std::min(1.0f, tk * 2000.0f);
        }
        v[i] = x;
    }
    NormaliseSamples(v, 0.6f);
    return v;
}

std::vector<float> MakeWindowShow() {
    std::vector<float> v(Samples(0.35f));
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float a = std::sin(kTwoPi * Note(76) * t) * std::exp(-t * 14.0f);
        // Time is counted from the note's own start, so its sine enters at zero.
        float b = t > 0.07f ? std::sin(kTwoPi * Note(83) * (t - 0.07f)) * std::exp(-(t - 0.07f) * 10.0f) : 0.0f;
        v[i] = (a + b) * std::min(1.0f, t * 1000.0f);
    }
    NormaliseSamples(v, 0.5f);
    return v;
}

// A fire ball leaving the gun: the shot with a roaring whoosh of flame after it.
std::vector<float> MakeFireBallShot() {
    std::vector<float> v = MakeCannon();
    // Pads the 1.1 s shot with silence so that the flame can outlast it.
    v.resize(Samples(1.3f), 0.0f);
    Noise n(0xF1AE);
    LowPass lp;
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float env = std::min(1.0f, t * 12.0f) * std::exp(-t * 3.2f);
        v[i] += lp.Step(n.Next(), 900.0f + 1800.0f * std::exp(-t * 4.0f)) * 2.2f * env;
    }
    NormaliseSamples(v, 0.9f);
    return v;
}

// A chain shot: the shot, then the iron chain rattling as it unwinds.
std::vector<float> MakeChainShot() {
    std::vector<float> v = MakeCannon();
    v.resize(Samples(1.2f), 0.0f);
    Noise n(0xC4A1);
    for (int k = 0; k < 7; ++k) {
        // The start goes through Samples below, so base time and jitter together must not fall
        // below zero.
        const float start = 0.05f + 0.045f * static_cast<float>(k) + 0.01f * n.Next();
        const float f = 2800.0f + 700.0f * n.Next();
        for (size_t i = Samples(start); i < v.size(); ++i) {
            float tk = static_cast<float>(i) * kDt - start;
            // By 0.06 s the hit has decayed to under 0.5 %, so the rest of the clip is skipped.
            if (tk > 0.06f) break;
            v[i] += (std::sin(kTwoPi * f * tk) + 0.6f * std::sin(kTwoPi * f * 1.73f * tk)) * std::exp(-tk * 90.0f) * 0.35f;
        }
    }
    NormaliseSamples(v, 0.9f);
    return v;
}

// A gun loaded again: two dry wooden knocks, the ball rammed home.
std::vector<float> MakeReload() {
    std::vector<float> v(Samples(0.22f));
    Noise n(0x4E10);
    LowPass lp;
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float x = 0;
        for (float start : {0.0f, 0.11f}) {
            if (t < start) continue;
            float tk = t - start;
            // The first knock has faded to about 0.0005 when the second starts, so they sound
            // separate though both are summed.
            x += (std::sin(kTwoPi * 420.0f * tk) * 0.7f + n.Next() * 0.5f) * std::exp(-tk * 70.0f);
        }
        v[i] = lp.Step(x, 3000.0f);
    }
    NormaliseSamples(v, 0.45f);
    return v;
}

// An island taken: a short bright fanfare, three notes rising to a held chord.
std::vector<float> MakeCapture() {
    std::vector<float> v(Samples(1.4f));
    const int notes[3] = {67, 72, 76};   // G, C, E
    const float starts[3] = {0.0f, 0.16f, 0.32f};
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float x = 0;
        for (int k = 0; k < 3; ++k) {
            if (t < starts[k]) continue;
            float tk = t - starts[k];
            float f = Note(notes[k]);
            // A brassy tone: odd and even partials that fade at different rates.
            float tone = std::sin(kTwoPi * f * tk) + 0.5f * std::sin(kTwoPi * 2.0f * f * tk) * std::exp(-tk * 3.0f) +
                         0.3f * std::sin(kTwoPi * 3.0f * f * tk) * std::exp(-tk * 5.0f);
            // The last note fades slowly and carries the ending: after 1 s it keeps about 20 %,
            // the others under 1 %.
            float hold = k == 2 ? std::exp(-tk * 1.6f) : std::exp(-tk * 6.0f);
            x += tone * hold * std::min(1.0f, tk * 60.0f);
        }
        v[i] = x;
    }
    NormaliseSamples(v, 0.6f);
    return v;
}

struct SoundCache {
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
};

std::shared_ptr<AudioClip> Cached(const std::string& name) {
    auto& c = RunState<SoundCache>().clips;
    if (auto it = c.find(name); it != c.end()) return it->second;
    // Synthesised when first played, or by the idle work after the scene is up.
    auto clip = AudioClip::Deferred(name, [name] { return Generate(name); }, 1, kRate);
    // Stored before anything is synthesised, so later calls share this clip. The callback copied
    // the name because it can run after Cached has returned.
    c[name] = clip;
    return clip;
}
}  // namespace

std::vector<std::string> Names() {
    return {"cannon", "splash",      "explosion",  "click",  "coins",   "window_show",
            "fire_ball_shot", "chain_shot", "reload", "capture"};
}

std::vector<float> Generate(const std::string& name) {
    if (name == "cannon") return MakeCannon();
    if (name == "splash") return MakeSplash();
    if (name == "explosion") return MakeExplosion();
    if (name == "click") return MakeClick();
    if (name == "coins") return MakeCoins();
    if (name == "window_show") return MakeWindowShow();
    if (name == "fire_ball_shot") return MakeFireBallShot();
    if (name == "chain_shot") return MakeChainShot();
    if (name == "reload") return MakeReload();
    if (name == "capture") return MakeCapture();
    // An unknown name gives no samples rather than an error.
    return {};
}

std::shared_ptr<AudioClip> Cannon() { return Cached("cannon"); }
std::shared_ptr<AudioClip> Splash() { return Cached("splash"); }
std::shared_ptr<AudioClip> Explosion() { return Cached("explosion"); }
std::shared_ptr<AudioClip> Click() { return Cached("click"); }
std::shared_ptr<AudioClip> Coins() { return Cached("coins"); }
std::shared_ptr<AudioClip> WindowShow() { return Cached("window_show"); }
std::shared_ptr<AudioClip> FireBallShot() { return Cached("fire_ball_shot"); }
std::shared_ptr<AudioClip> ChainShot() { return Cached("chain_shot"); }
std::shared_ptr<AudioClip> Reload() { return Cached("reload"); }
std::shared_ptr<AudioClip> Capture() { return Cached("capture"); }

}  // namespace gw::Sounds
