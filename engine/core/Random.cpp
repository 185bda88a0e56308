/*
 * Produces the run's pseudo-random numbers from one generator state held in the run context. Draws
 * come down to NextU32, which advances that state, so the same seed and order of calls repeat the
 * same results, and an extra draw shifts those after it. Without an InitState call, first use
 * applies a fixed seed.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/RunContext.h"

namespace gw::Random {
namespace {
// xoshiro128**: small, fast and good enough for a game; seeded through splitmix64.
struct RandomState {
    uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x3C6EF372u};
    uint64_t seed = 0;
    bool seeded = false;
};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie between 1 and 31, since a shift by 32 is undefined.
inline uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

RandomState& St() {
    RandomState& st = RunState<RandomState>();
    if (!st.seeded) InitState(0x5EED);
    return st;
}
}  // namespace

void InitState(uint64_t seed) {
    // Reaches the state directly, because St would call back into this function while unseeded.
    RandomState& st = RunState<RandomState>();
    st.seed = seed;
    st.seeded = true;
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    st.s[0] = static_cast<uint32_t>(a);
    st.s[1] = static_cast<uint32_t>(a >> 32);
    st.s[2] = static_cast<uint32_t>(b);
    st.s[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would produce zeros forever.
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
}

uint64_t Seed() { return St().seed; }

uint32_t NextU32() {
    uint32_t* s = St().s;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Saved now because s[1] is overwritten before t is used.
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales 32 bits to the span without a modulo: for Range(1, 7), a draw of 0x80000000 gives 3,
    // so 4.
    uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

float Value() {
    // 24 bits over 2^24 - 1 so both ends are reachable.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * Value(); }

Vector2 OnUnitCircle() {
    float a = Value() * 2.0f * Mathf::PI;
    return {std::cos(a), std::sin(a)};
}

// Area grows with the squared radius, so the square root keeps points from crowding the centre.
Vector2 InsideUnitCircle() { return OnUnitCircle() * std::sqrt(Value()); }

Vector3 OnUnitSphere() {
    // Equal slices of height carry equal sphere area, so a uniform z gives uniform points.
    float z = Range(-1.0f, 1.0f);
    float a = Value() * 2.0f * Mathf::PI;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }
}  // namespace gw::Random
