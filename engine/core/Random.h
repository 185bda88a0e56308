#pragma once
// Random: the one engine-wide generator, seeded per run.
// Whole numbers between two bounds include the lower and exclude the upper bound;
// fractions between two bounds include both.
#include <cstdint>

#include "engine/core/Math.h"

namespace gw::Random {
void InitState(uint64_t seed);              // reseed the run's generator
uint64_t Seed();                            // the seed last set
int Range(int minInclusive, int maxExclusive);      // whole number in [min, max); min when max <= min
float Range(float minInclusive, float maxInclusive);  // fraction in [min, max]
float Value();                              // fraction in [0, 1]
Vector2 InsideUnitCircle();                 // uniform point in the unit disc
Vector2 OnUnitCircle();                     // uniform point on the unit circle
Vector3 InsideUnitSphere();                 // uniform point in the unit ball
Vector3 OnUnitSphere();                     // uniform point on the unit sphere
uint32_t NextU32();                         // raw 32 random bits
uint64_t Fingerprint();                     // the generator's state in one number (replays compare it)

// The sounds' own generator: picks of music sections and sound variants draw here, so whether
// the machine has a sound device (and how fast music is made) never moves the game's draws.
int SoundRange(int minInclusive, int maxExclusive);      // whole number in [min, max)
float SoundRange(float minInclusive, float maxInclusive);  // fraction in [min, max]
}  // namespace gw::Random
