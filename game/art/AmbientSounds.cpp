/*
 * Builds three sounds as lists of samples, from sums of sines and seeded noise, and wraps them in
 * audio clips. The public clip functions go through Cached, which keeps one deferred clip per name
 * in the run's state; the clip's callback later calls Generate, which picks the maker by name.
 * Each maker ends with NormaliseSamples, so the amplitudes inside it matter only relative to one
 * another.
 */
#include "game/art/AmbientSounds.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/RunContext.h"
#include "game/art/SynthNoise.h"

namespace gw::AmbientSounds {
namespace {
constexpr int kRate = 22050;
constexpr float kTwoPi = 6.28318530718f;
constexpr float kDt = 1.0f / kRate;

using Noise = SynthNoise;


std::vector<float> MakeGull() {
    std::vector<float> v(static_cast<size_t>(0.9f * kRate), 0.0f);
    Noise n(0x6011);
    for (int call = 0; call < 2; ++call) {
        // The first call runs from 0.05 to 0.35 s, the second from 0.43 to 0.68 s; the rest of the
        // 0.9 s stays silent.
        float start = 0.05f + 0.38f * call, len = 0.3f - 0.05f * call;
        double phase = 0;
        for (size_t i = static_cast<size_t>(start * kRate); i < v.size(); ++i) {
            float t = static_cast<float>(i) * kDt - start;
            if (t > len) break;
            // A high cry that bends down, nasal (odd partials) with a rasp.
            float f = 1350.0f - 550.0f * t / len + 80.0f * std::sin(kTwoPi * 28.0f * t);
            // The pitch changes within the call, so phase is summed step by step, in cycles; sin
            // of f times t would bend the pitch wrongly.
            phase += f * kDt;
            float env = std::sin(3.14159265f * t / len);
            float x = std::sin(kTwoPi * static_cast<float>(phase)) + 0.45f * std::sin(3.0f * kTwoPi * static_cast<float>(phase)) +
                      0.2f * std::sin(5.0f * kTwoPi * static_cast<float>(phase)) + 0.15f * n.Next();
            v[i] += x * env * env;
        }
    }
    NormaliseSamples(v, 0.5f);
    return v;
}

std::vector<float> MakeBell() {
    std::vector<float> v(static_cast<size_t>(2.5f * kRate));
    const float f = 520.0f, ratios[5] = {0.5f, 1.0f, 1.19f, 1.5f, 2.0f}, amps[5] = {0.5f, 1.0f, 0.55f, 0.4f, 0.3f};
    for (size_t i = 0; i < v.size(); ++i) {
        float t = static_cast<float>(i) * kDt;
        float x = 0;
        // Higher partials die sooner: the decay rate climbs from 1.2 per second for the lowest to
        // 3.6 for the highest.
        for (int k = 0; k < 5; ++k) x += amps[k] * std::sin(kTwoPi * f * ratios[k] * t) * std::exp(-t * (1.2f + 0.6f * k));
        v[i] = x * std::min(1.0f, t * 2000.0f);
    }
    NormaliseSamples(v, 0.45f);
    return v;
}

std::vector<float> MakeRain() {
    const size_t len = static_cast<size_t>(4.0f * kRate);
    std::vector<float> v(len, 0.0f);
    Noise n(0x4A1E);
    // A hiss of many drops (filtered noise), written as a ring so the loop joins itself.
    float lo = 0, hi = 0;
    for (size_t pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < len; ++i) {
            float x = n.Next();
            lo += 0.25f * (x - lo);
            // hi trails slowly behind lo, so lo - hi keeps a middle band, weakening both the
            // rumble and the sharpest hiss.
            hi += 0.02f * (lo - hi);
            if (pass == 1) v[i] = (lo - hi) * 0.8f;
        }
    // Heavier drops now and then: short bright ticks.
    for (int d = 0; d < 260; ++d) {
        size_t at = static_cast<size_t>((n.Next() * 0.5f + 0.5f) * static_cast<float>(len));
        float f = 2500.0f + 1500.0f * n.Next();
        for (size_t i = 0; i < static_cast<size_t>(0.012f * kRate); ++i) {
            float t = static_cast<float>(i) * kDt;
            // The modulo carries a tick begun near the end round to the start, so the loop point
            // does not cut it.
            v[(at + i) % len] += std::sin(kTwoPi * f * t) * std::exp(-t * 500.0f) * 0.35f;
        }
    }
    NormaliseSamples(v, 0.5f);
    return v;
}

struct Cache {
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
};

std::shared_ptr<AudioClip> Cached(const std::string& name) {
    auto& c = RunState<Cache>().clips;
    if (auto it = c.find(name); it != c.end()) return it->second;
    return c[name] = AudioClip::Deferred(name, [name] { return Generate(name); }, 1, kRate);   // made when first wanted
}
}  // namespace

std::vector<std::string> Names() { return {"gull", "bell", "rain"}; }

std::vector<float> Generate(const std::string& name) {
    if (name == "gull") return MakeGull();
    if (name == "bell") return MakeBell();
    if (name == "rain") return MakeRain();
    // An unknown name gives an empty list, not an error.
    return {};
}

std::shared_ptr<AudioClip> GullCry() { return Cached("gull"); }
std::shared_ptr<AudioClip> BuoyBell() { return Cached("bell"); }
std::shared_ptr<AudioClip> RainLoop() { return Cached("rain"); }

}  // namespace gw::AmbientSounds
