#include "game/art/Sounds.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/RunContext.h"

namespace gw::Sounds {
namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kDt = 1.0f / static_cast<float>(kRate);

// A small fixed-seed noise source, so every run makes the same samples.
struct Noise {
    uint32_t s;
    explicit Noise(uint32_t seed) : s(seed ? seed : 1) {}
    float Next() {  // -1..1
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// One-pole low-pass filter; cutoff in Hz.
struct LowPass {
    float y = 0;
    float Step(float x, float cutoff) {
        float a = 1.0f - std::exp(-kTwoPi * cutoff * kDt);
        y += a * (x - y);
        return y;
    }
};

size_t Samples(float seconds) { return static_cast<size_t>(seconds * static_cast<float>(kRate)); }

void Normalise(std::vector<float>& v, float peak) {
    float m = 0;
    for (float x : v) m = std::max(m, std::abs(x));
    if (m <= 0) return;
    for (float& x : v) x *= peak / m;
}

float Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

std::vector<float> MakeCannon() {
    std::vector<float> v(Samples(1.1f));
    Noise n(0xCA77);
    LowPass lp, lp2;
    float phase = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float boomF = 38.0f + 70.0f * std::exp(-t * 9.0f);   // pitch falls as the boom spreads
        phase += kTwoPi * boomF * kDt;
        float boom = std::sin(phase) * std::exp(-t * 4.5f);
        float crack = n.Next() * std::exp(-t * 40.0f);
        float rumble = lp.Step(n.Next(), 300.0f) * 3.0f * std::exp(-t * 3.0f);
        v[i] = lp2.Step(0.9f * boom + 0.5f * crack + 0.6f * rumble, 2500.0f) * std::min(1.0f, t * 800.0f);
    }
    Normalise(v, 0.9f);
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
        float band = lp.Step(x, 2200.0f - 1500.0f * t) - hp.Step(x, 250.0f) * 0.6f;
        // A few bubbles rising in pitch.
        float bubbles = 0;
        for (int k = 0; k < 4; ++k) {
            float start = 0.12f + 0.11f * static_cast<float>(k);
            if (t > start) {
                float tb = t - start;
                bubbles += std::sin(kTwoPi * (500.0f + 180.0f * static_cast<float>(k)) * tb * (1.0f + tb * 3.0f)) *
                           std::exp(-tb * 30.0f) * 0.25f;
            }
        }
        v[i] = band * env + bubbles;
    }
    Normalise(v, 0.7f);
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
        float crackle = (n.Next() > 0.995f - 0.01f * std::exp(-t * 2.0f)) ? n.Next() * 0.8f : 0.0f;
        v[i] = lp2.Step(body * env + 0.8f * low + crackle * env, 5000.0f);
    }
    Normalise(v, 0.95f);
    return v;
}

std::vector<float> MakeClick() {
    std::vector<float> v(Samples(0.06f));
    Noise n(0xC11C);
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        v[i] = std::sin(kTwoPi * 1900.0f * t) * std::exp(-t * 120.0f) + n.Next() * 0.3f * std::exp(-t * 600.0f);
    }
    Normalise(v, 0.6f);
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
    Normalise(v, 0.6f);
    return v;
}

std::vector<float> MakeWindowShow() {
    std::vector<float> v(Samples(0.35f));
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float a = std::sin(kTwoPi * Note(76) * t) * std::exp(-t * 14.0f);
        float b = t > 0.07f ? std::sin(kTwoPi * Note(83) * (t - 0.07f)) * std::exp(-(t - 0.07f) * 10.0f) : 0.0f;
        v[i] = (a + b) * std::min(1.0f, t * 1000.0f);
    }
    Normalise(v, 0.5f);
    return v;
}

// A fire ball leaving the gun: the shot with a roaring whoosh of flame after it.
std::vector<float> MakeFireBallShot() {
    std::vector<float> v = MakeCannon();
    v.resize(Samples(1.3f), 0.0f);
    Noise n(0xF1AE);
    LowPass lp;
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float env = std::min(1.0f, t * 12.0f) * std::exp(-t * 3.2f);
        v[i] += lp.Step(n.Next(), 900.0f + 1800.0f * std::exp(-t * 4.0f)) * 2.2f * env;
    }
    Normalise(v, 0.9f);
    return v;
}

// A chain shot: the shot, then the iron chain rattling as it unwinds.
std::vector<float> MakeChainShot() {
    std::vector<float> v = MakeCannon();
    v.resize(Samples(1.2f), 0.0f);
    Noise n(0xC4A1);
    for (int k = 0; k < 7; ++k) {
        const float start = 0.05f + 0.045f * static_cast<float>(k) + 0.01f * n.Next();
        const float f = 2800.0f + 700.0f * n.Next();
        for (size_t i = Samples(start); i < v.size(); ++i) {
            float tk = static_cast<float>(i) * kDt - start;
            if (tk > 0.06f) break;
            v[i] += (std::sin(kTwoPi * f * tk) + 0.6f * std::sin(kTwoPi * f * 1.73f * tk)) * std::exp(-tk * 90.0f) * 0.35f;
        }
    }
    Normalise(v, 0.9f);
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
            x += (std::sin(kTwoPi * 420.0f * tk) * 0.7f + n.Next() * 0.5f) * std::exp(-tk * 70.0f);
        }
        v[i] = lp.Step(x, 3000.0f);
    }
    Normalise(v, 0.45f);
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
            float hold = k == 2 ? std::exp(-tk * 1.6f) : std::exp(-tk * 6.0f);
            x += tone * hold * std::min(1.0f, tk * 60.0f);
        }
        v[i] = x;
    }
    Normalise(v, 0.6f);
    return v;
}

// Music is written into a ring of the loop's length, so tails that run past the end
// sound at the start and the loop joins without a click.
struct Loop {
    std::vector<float> v;
    explicit Loop(size_t n) : v(n, 0.0f) {}
    void Add(size_t at, float x) { v[at % v.size()] += x; }
};

// A plucked string (Karplus-Strong) of a given length starting at sample 'at'.
void Pluck(Loop& loop, size_t at, float freq, float seconds, float gain, Noise& n) {
    size_t period = std::max<size_t>(2, static_cast<size_t>(static_cast<float>(kRate) / freq));
    std::vector<float> buf(period);
    for (float& b : buf) b = n.Next();
    size_t total = Samples(seconds);
    for (size_t i = 0; i < total; ++i) {
        size_t k = i % period;
        float out = buf[k];
        buf[k] = 0.5f * (buf[k] + buf[(k + 1) % period]) * 0.996f;
        float fade = i + 200 > total ? static_cast<float>(total - i) / 200.0f : 1.0f;
        loop.Add(at + i, out * gain * fade);
    }
}

// A sine by recurrence (y[n+1] = 2cos(w) y[n] - y[n-1]): one multiply per sample instead of a sin.
struct Sine {
    double k, y1, y2;
    Sine(float freq, float phase) {
        double w = static_cast<double>(kTwoPi) * freq / kRate;
        k = 2.0 * std::cos(w);
        y1 = std::sin(phase);
        y2 = std::sin(phase - w);
    }
    float Next() {
        double y = y1;
        double next = k * y1 - y2;
        y2 = y1;
        y1 = next;
        return static_cast<float>(y);
    }
};

// A soft pad chord: sines with a slow swell and release.
void Pad(Loop& loop, size_t at, const std::vector<int>& notes, float seconds, float gain) {
    size_t total = Samples(seconds);
    std::vector<Sine> oscs;
    for (int m : notes) {
        oscs.emplace_back(Note(m), 0.0f);
        oscs.emplace_back(2.0f * Note(m), 0.5f);
    }
    for (size_t i = 0; i < total; ++i) {
        float t = static_cast<float>(i) * kDt;
        float env = std::min(1.0f, t / 0.6f) * std::min(1.0f, (seconds - t) / 0.5f);
        float x = 0;
        for (size_t o = 0; o < oscs.size(); ++o) x += oscs[o].Next() * (o % 2 ? 0.25f : 1.0f);
        loop.Add(at + i, x * env * gain);
    }
}

std::vector<float> MakeMusicCalm() {
    const float beat = 60.0f / 80.0f;
    const int bars = 8;
    Loop loop(Samples(beat * 4.0f * static_cast<float>(bars)));
    Noise n(0xCA1A);
    // C, Am, F, G, C, Em, F, G
    const std::vector<std::vector<int>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                                                  {60, 64, 67}, {52, 55, 59}, {53, 57, 60}, {55, 59, 62}};
    for (int bar = 0; bar < bars; ++bar) {
        size_t barStart = Samples(beat * 4.0f * static_cast<float>(bar));
        const auto& ch = chords[static_cast<size_t>(bar)];
        Pad(loop, barStart, ch, beat * 4.0f, 0.05f);
        Pluck(loop, barStart, Note(ch[0] - 12), beat * 3.5f, 0.35f, n);   // bass on the bar
        // An arpeggio in eighths over the chord, rising then falling.
        const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int e = 0; e < 8; ++e) {
            int idx = pattern[e];
            int m = idx == 3 ? ch[0] + 12 : ch[static_cast<size_t>(idx)];
            Pluck(loop, barStart + Samples(beat * 0.5f * static_cast<float>(e)), Note(m + 12), beat * 1.2f, 0.18f, n);
        }
    }
    Normalise(loop.v, 0.55f);
    return loop.v;
}

std::vector<float> MakeMusicBattle() {
    const float beat = 60.0f / 132.0f;
    const int bars = 8;
    Loop loop(Samples(beat * 4.0f * static_cast<float>(bars)));
    Noise n(0xBA77);
    // Am, F, G, E, Am, F, Dm, E
    const int roots[8] = {45, 41, 43, 40, 45, 41, 38, 40};
    for (int bar = 0; bar < bars; ++bar) {
        size_t barStart = Samples(beat * 4.0f * static_cast<float>(bar));
        int root = roots[bar];
        for (int b = 0; b < 4; ++b) {
            size_t at = barStart + Samples(beat * static_cast<float>(b));
            // Kick on every beat: a falling sine thump.
            float ph = 0;
            for (size_t i = 0; i < Samples(0.25f); ++i) {
                float t = static_cast<float>(i) * kDt;
                ph += kTwoPi * (50.0f + 120.0f * std::exp(-t * 30.0f)) * kDt;
                loop.Add(at + i, std::sin(ph) * std::exp(-t * 14.0f) * 0.9f);
            }
            // Snare on two and four: bright noise.
            if (b % 2 == 1) {
                LowPass lp;
                for (size_t i = 0; i < Samples(0.2f); ++i) {
                    float t = static_cast<float>(i) * kDt;
                    float x = n.Next();
                    loop.Add(at + i, (x - lp.Step(x, 1200.0f)) * std::exp(-t * 18.0f) * 0.5f +
                                         std::sin(kTwoPi * 190.0f * t) * std::exp(-t * 25.0f) * 0.3f);
                }
            }
        }
        // Driving bass in eighths, the fifth on the off-beats of the second half.
        for (int e = 0; e < 8; ++e) {
            int m = (e >= 4 && e % 2 == 1) ? root + 7 : root;
            Pluck(loop, barStart + Samples(beat * 0.5f * static_cast<float>(e)), Note(m), beat * 0.45f, 0.5f, n);
        }
        // A stab of the minor or major triad on the first and the "and" of three.
        bool major = root == 40;   // E major leads back home
        std::vector<int> triad = {root + 24, root + 24 + (major ? 4 : 3), root + 31};
        if (root == 41 || root == 43) triad[1] = root + 28;   // F and G are major
        for (float pos : {0.0f, 2.5f}) {
            size_t at = barStart + Samples(beat * pos);
            for (int m : triad) Pluck(loop, at, Note(m), beat * 0.8f, 0.16f, n);
        }
    }
    Normalise(loop.v, 0.6f);
    return loop.v;
}

struct SoundCache {
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
};

std::shared_ptr<AudioClip> Cached(const std::string& name) {
    auto& c = RunState<SoundCache>().clips;
    if (auto it = c.find(name); it != c.end()) return it->second;
    auto clip = AudioClip::FromSamples(name, Generate(name), 1, kRate);
    c[name] = clip;
    return clip;
}
}  // namespace

std::vector<std::string> Names() {
    return {"cannon", "splash",      "explosion",  "click",  "coins",   "window_show",
            "music_calm", "music_battle", "fire_ball_shot", "chain_shot", "reload", "capture"};
}

std::vector<float> Generate(const std::string& name) {
    if (name == "cannon") return MakeCannon();
    if (name == "splash") return MakeSplash();
    if (name == "explosion") return MakeExplosion();
    if (name == "click") return MakeClick();
    if (name == "coins") return MakeCoins();
    if (name == "window_show") return MakeWindowShow();
    if (name == "music_calm") return MakeMusicCalm();
    if (name == "music_battle") return MakeMusicBattle();
    if (name == "fire_ball_shot") return MakeFireBallShot();
    if (name == "chain_shot") return MakeChainShot();
    if (name == "reload") return MakeReload();
    if (name == "capture") return MakeCapture();
    return {};
}

std::shared_ptr<AudioClip> Cannon() { return Cached("cannon"); }
std::shared_ptr<AudioClip> Splash() { return Cached("splash"); }
std::shared_ptr<AudioClip> Explosion() { return Cached("explosion"); }
std::shared_ptr<AudioClip> Click() { return Cached("click"); }
std::shared_ptr<AudioClip> Coins() { return Cached("coins"); }
std::shared_ptr<AudioClip> WindowShow() { return Cached("window_show"); }
std::shared_ptr<AudioClip> MusicCalm() { return Cached("music_calm"); }
std::shared_ptr<AudioClip> MusicBattle() { return Cached("music_battle"); }
std::shared_ptr<AudioClip> FireBallShot() { return Cached("fire_ball_shot"); }
std::shared_ptr<AudioClip> ChainShot() { return Cached("chain_shot"); }
std::shared_ptr<AudioClip> Reload() { return Cached("reload"); }
std::shared_ptr<AudioClip> Capture() { return Cached("capture"); }

}  // namespace gw::Sounds
