/*
 * Expands one 64-bit seed into two separate streams, one for the game and one for sounds, and
 * shapes their 32-bit outputs into ranges, fractions and points. Both states live in the current
 * run's context, so a run must be live. St seeds both with a fixed default if a draw comes before
 * InitState. Each draw advances its stream, so the same seed repeats results only for the same
 * sequence of calls.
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
// The sounds' stream, seeded from the run's seed but apart from it.
struct SoundRandomState {
    uint32_t s[4] = {0x85EBCA6Bu, 0xC2B2AE35u, 0x27D4EB2Fu, 0x165667B1u};
};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

inline uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

RandomState& St() {
    RandomState& st = RunState<RandomState>();
    // InitState fetches the state directly and not through St, so this cannot recurse.
    if (!st.seeded) InitState(0x5EED);
    return st;
}

void SeedFour(uint32_t* s, uint64_t x) {
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s[0] = static_cast<uint32_t>(a);
    s[1] = static_cast<uint32_t>(a >> 32);
    s[2] = static_cast<uint32_t>(b);
    s[3] = static_cast<uint32_t>(b >> 32);
    // From an all-zero state Next would return 0 forever.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

uint32_t Next(uint32_t* s) {
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int RangeOf(uint32_t bits, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the distance between two ints can exceed an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales by the high half of the product, so r stays below span: bits 0x80000000 with span 10
    // gives 5.
    uint64_t r = (static_cast<uint64_t>(bits) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

// 24 bits over 2^24 - 1 so both ends are reachable.
float FractionOf(uint32_t bits) { return static_cast<float>(bits >> 8) / 16777215.0f; }
}  // namespace

void InitState(uint64_t seed) {
    RandomState& st = RunState<RandomState>();
    st.seed = seed;
    st.seeded = true;
    SeedFour(st.s, seed);
    // The altered seed starts the sounds elsewhere; reseeding the game restarts them too.
    SeedFour(RunState<SoundRandomState>().s, seed ^ 0x50554E44u);
}

uint64_t Seed() { return St().seed; }

uint32_t NextU32() { return Next(St().s); }

uint64_t Fingerprint() {
    const uint32_t* s = St().s;
    // Reads without drawing; the product binds before the xor, so only the second pair is
    // multiplied.
    return (static_cast<uint64_t>(s[0]) << 32 | s[1]) ^ (static_cast<uint64_t>(s[2]) << 32 | s[3]) * 0x9E3779B97F4A7C15ull;
}

int SoundRange(int minInclusive, int maxExclusive) {
    St();   // seeds both streams on first use
    return RangeOf(Next(RunState<SoundRandomState>().s), minInclusive, maxExclusive);
}

float SoundRange(float minInclusive, float maxInclusive) {
    St();
    return minInclusive + (maxInclusive - minInclusive) * FractionOf(Next(RunState<SoundRandomState>().s));
}

int Range(int minInclusive, int maxExclusive) { return RangeOf(NextU32(), minInclusive, maxExclusive); }

float Value() { return FractionOf(NextU32()); }

float Range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * Value(); }

Vector2 OnUnitCircle() {
    float a = Value() * 2.0f * Mathf::PI;
    return {std::cos(a), std::sin(a)};
}

Vector2 InsideUnitCircle() { return OnUnitCircle() * std::sqrt(Value()); }

Vector3 OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform z is right.
    float z = Range(-1.0f, 1.0f);
    float a = Value() * 2.0f * Mathf::PI;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// Volume grows with the cube: 0.125 gives radius 0.5.
Vector3 InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }
}  // namespace gw::Random
