#include <gtest/gtest.h>

#include "engine/core/RunContext.h"

namespace gw {
namespace {

struct Newer {
    int touched = 0;
};
struct Older {
    int* destroyedNewerSeen = nullptr;
    ~Older() {
        // Reaches a table that was made later and so is destroyed first.
        Newer& n = RunState<Newer>();
        n.touched = 7;
        if (destroyedNewerSeen) *destroyedNewerSeen = n.touched;
    }
};

TEST(RunContext, DestructorReachingAnEarlierDestroyedTableGetsAFreshOne) {
    int seen = 0;
    {
        RunContext run;
        RunState<Older>().destroyedNewerSeen = &seen;
        RunState<Newer>().touched = 1;
    }
    EXPECT_EQ(seen, 7);
}

}  // namespace
}  // namespace gw
