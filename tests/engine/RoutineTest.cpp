// Routines: every wait kind, pause, nesting, and stopping on deactivation but not on disabling.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace gw;

namespace {
// Its coroutines write their progress to log, tagged with the frame number, so the tests can check
// both the order of steps and the frame they ran in.
class Runner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    // Both parameters are taken by value so that they live in the coroutine's own frame; a
    // reference could dangle by the time the wait is over.
    Routine Waits(Wait w, std::string name) {
        log.push_back(name + ":begin");
        co_await w;
        log.push_back(name + ":end@" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        log.push_back("inner:begin");
        co_await Wait::Frames(2);
        log.push_back("inner:end@" + std::to_string(Time::frameCount()));
    }
    Routine Outer() {
        log.push_back("outer:begin");
        co_await Inner();
        log.push_back("outer:end@" + std::to_string(Time::frameCount()));
    }
    Routine Immediate() {
        log.push_back("imm");
        co_return;
    }
    Routine OuterOfImmediate() {
        co_await Immediate();
        log.push_back("after-imm@" + std::to_string(Time::frameCount()));
    }
    // Has no end of its own, so it must be stopped from outside. The first tick is logged during
    // StartRoutine, then one per frame.
    Routine Loop() {
        for (;;) {
            log.push_back("tick");
            co_await Wait::Frame();
        }
    }
};

struct RoutineTest : ::testing::Test {
    TestWorld world;
    Runner* r = nullptr;
    void SetUp() override {
        r = GameObject::Create("runner")->AddComponent<Runner>();
        world.Advance(1);  // frame 1
    }
    // rfind with position 0 can match only at the start of a line, which makes this a prefix test.
    bool Ended(const std::string& name) {
        for (auto& l : r->log)
            if (l.rfind(name + ":end", 0) == 0) return true;
        return false;
    }
    // The 5 skips ":end@": in "frames3:end@4" the number starts at 7 + 5 = 12. A routine that has
    // not ended gives -1, too far from the expected frames to pass.
    int64_t EndFrame(const std::string& name) {
        for (auto& l : r->log)
            if (l.rfind(name + ":end@", 0) == 0) return std::stoll(l.substr(name.size() + 5));
        return -1;
    }
};
}  // namespace

TEST_F(RoutineTest, WaitKindsResumeWhenDue) {
    // Started in frame 1; at 60 frames a second.
    struct Case {
        const char* name;
        Wait wait;
        int64_t frame;  // frame in which it resumes
    } cases[] = {
        {"frame", Wait::Frame(), 2},
        {"frames3", Wait::Frames(3), 4},
        {"seconds", Wait::Seconds(0.5), 31},       // game time 0.5 s is reached at frame 30.x -> 31 with float steps
        {"real", Wait::RealSeconds(0.25), 16},
        {"endofframe", Wait::EndOfFrame(), 2},     // started between frames: the end of the next one
        {"zero-seconds", Wait::Seconds(0), 2},     // never in the frame that started it
    };
    for (auto& c : cases) r->StartRoutine(r->Waits(c.wait, c.name));
    world.Advance(40);
    // Frame counts must match exactly; the two timed waits (31 and 16) may be off by one, since
    // summed float steps can land just beside the due time.
    for (auto& c : cases) EXPECT_NEAR(EndFrame(c.name), c.frame, c.frame > 10 ? 1 : 0) << c.name;
}

TEST_F(RoutineTest, ConditionWaits) {
    r->StartRoutine(r->Waits(Wait::Until([this] { return r->flag; }), "until"));
    r->StartRoutine(r->Waits(Wait::While([this] { return !r->flag; }), "while"));
    world.Advance(5);
    EXPECT_FALSE(Ended("until"));
    EXPECT_FALSE(Ended("while"));
    r->flag = true;
    world.Advance(1);
    EXPECT_TRUE(Ended("until"));
    EXPECT_TRUE(Ended("while"));
}

TEST_F(RoutineTest, GameTimeStandsStillInPauseRealTimeDoesNot) {
    r->StartRoutine(r->Waits(Wait::Seconds(0.5), "game"));
    r->StartRoutine(r->Waits(Wait::RealSeconds(0.5), "real"));
    // At scale 0 the 60 frames add a second of real time but no game time.
    Time::SetTimeScale(0);
    world.Advance(60);
    EXPECT_FALSE(Ended("game"));
    EXPECT_TRUE(Ended("real"));
    Time::SetTimeScale(1);
    // The full 0.5 s is still to run: 30 frames, plus two for float rounding.
    world.Advance(32);
    EXPECT_TRUE(Ended("game"));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    // Inner starts in frame 1 and waits two frames, so it ends in frame 3, and Outer goes on in
    // that same frame.
    r->StartRoutine(r->Outer());
    world.Advance(5);
    ASSERT_GE(r->log.size(), 4u);
    EXPECT_EQ(r->log[0], "outer:begin");
    EXPECT_EQ(r->log[1], "inner:begin");
    EXPECT_EQ(r->log[2], "inner:end@3");
    EXPECT_EQ(r->log[3], "outer:end@3");
    r->log.clear();
    r->StartRoutine(r->OuterOfImmediate());  // a nested routine without waits does not cost a frame
    // No Advance comes in between, so StartRoutine itself must have run both routines through.
    // Frame 6 is 1 + 5.
    EXPECT_EQ(r->log, (std::vector<std::string>{"imm", "after-imm@6"}));
}

TEST_F(RoutineTest, StoppedByDeactivationNotByDisabling) {
    r->StartRoutine(r->Loop());
    world.Advance(2);
    // Three ticks by now: one at the start and one for each of the two frames.
    size_t ticks = r->log.size();
    r->SetEnabled(false);
    world.Advance(2);
    EXPECT_EQ(r->log.size(), ticks + 2) << "disabling leaves routines running";
    r->SetEnabled(true);
    r->gameObject().SetActive(false);
    world.Advance(3);
    r->gameObject().SetActive(true);
    world.Advance(3);
    EXPECT_EQ(r->log.size(), ticks + 2) << "deactivation stopped it for good";
    EXPECT_EQ(world.scene().routineCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineAndDestroy) {
    RoutineHandle h = r->StartRoutine(r->Loop());
    world.Advance(1);
    EXPECT_TRUE(r->IsRoutineRunning(h));
    r->StopRoutine(h);
    EXPECT_FALSE(r->IsRoutineRunning(h));
    size_t n = r->log.size();
    world.Advance(2);
    EXPECT_EQ(r->log.size(), n);
    r->StartRoutine(r->Outer());
    // The routine is suspended inside Inner, so two nested coroutine frames are pending. r must
    // not be used once the world advances.
    Destroy(&r->gameObject());
    world.Advance(5);  // the coroutine frames of both routines are freed (ASan would see a leak otherwise)
    EXPECT_EQ(world.scene().routineCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    r->gameObject().SetActive(false);
    EXPECT_FALSE(r->StartRoutine(r->Loop()));
    EXPECT_TRUE(Log::Contains("Routine not started: 'runner' is inactive"));
}
