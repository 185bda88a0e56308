/*
 * Generates each named clip twice and checks that the samples match, are finite and peak above 0.3
 * but not above 1, then that the cannon clip is cached and has the game's rate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/art/Sounds.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

TEST(Sounds, EveryClipIsDeterministicAudibleAndInRange) {
    for (const std::string& name : Sounds::Names()) {
        std::vector<float> a = Sounds::Generate(name);
        ASSERT_FALSE(a.empty()) << name;
        EXPECT_EQ(a, Sounds::Generate(name)) << name;
        float peak = 0;
        bool finite = true;
        for (float x : a) {
            // Tracked apart from the peak, because std::max keeps the old peak when x is NaN.
            finite = finite && std::isfinite(x);
            peak = std::max(peak, std::abs(x));
        }
        EXPECT_TRUE(finite) << name;
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
}

TEST(Sounds, ClipsAreMadeOncePerRunAtTheGameRate) {
    TestWorld world;
    EXPECT_EQ(Sounds::Cannon(), Sounds::Cannon());   // made once per run
    EXPECT_EQ(Sounds::Cannon()->frequency(), Sounds::kRate);
}

}  // namespace
}  // namespace gw
