#pragma once
// Helpers of the synthesised sounds and music (Sounds, AmbientSounds, Music).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gw {

// A small fixed-seed noise source (xorshift), so every render makes the same samples.
struct SynthNoise {
    uint32_t s;
    explicit SynthNoise(uint32_t seed) : s(seed ? seed : 1) {}
    float Next() {  // -1..1
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// Scales the samples so the loudest reaches peak; silence stays silent.
inline void NormaliseSamples(std::vector<float>& v, float peak) {
    float m = 0;
    for (float x : v) m = std::max(m, std::abs(x));
    if (m <= 0) return;
    for (float& x : v) x *= peak / m;
}

}  // namespace gw
