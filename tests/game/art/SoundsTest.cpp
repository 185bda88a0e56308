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
            finite = finite && std::isfinite(x);
            peak = std::max(peak, std::abs(x));
        }
        EXPECT_TRUE(finite) << name;
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
}

TEST(Sounds, MusicLoopsLastWholeBarsAndJoinSmoothly) {
    TestWorld world;
    struct Case {
        std::shared_ptr<AudioClip> clip;
        float seconds;
    };
    for (const Case& c : {Case{Sounds::MusicCalm(), 8 * 4 * 60.0f / 80.0f}, Case{Sounds::MusicBattle(), 8 * 4 * 60.0f / 132.0f}}) {
        EXPECT_NEAR(c.clip->length(), c.seconds, 1e-3f) << c.clip->name();
        const auto& s = c.clip->samples();
        // The last sample leads into the first as any two neighbours do: no click at the seam.
        float maxStep = 0;
        for (size_t i = 1; i < s.size(); ++i) maxStep = std::max(maxStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), maxStep) << c.clip->name();
    }
    EXPECT_EQ(Sounds::Cannon(), Sounds::Cannon());   // made once per run
    EXPECT_EQ(Sounds::Cannon()->frequency(), Sounds::kRate);
}

}  // namespace
}  // namespace gw
