// Scripted runs that end: screenshots drawn before the next line and on the last line,
// autopilots that end on real time while the game is paused, and a state line whose hit
// points are the ship's own from the very first line.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GameSetup.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Runs the script the way the game loop does, one engine frame after each BeforeFrame.
struct ScriptedRun {
    TestWorld& world;
    std::FILE* out = std::tmpfile();
    ScriptRunner runner{out, out};
    ScriptedRun(TestWorld& w, const std::string& script) : world(w) {
        std::istringstream in(script);
        runner.Load(in);
    }
    ~ScriptedRun() { std::fclose(out); }
    std::string Output() {
        std::fflush(out);
        std::rewind(out);
        std::string s;
        char buf[4096];
        while (size_t n = std::fread(buf, 1, sizeof buf, out)) s.append(buf, n);
        std::fseek(out, 0, SEEK_END);
        return s;
    }
    int Lines() {
        std::string s = Output();
        return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    }
};

TEST(ScriptEnds, AScreenshotShowsItsFrameBeforeTheNextLineAndTheLastOneIsDrawnToo) {
    TestWorld world;
    std::vector<std::pair<std::string, int64_t>> shots;   // file, frame it was asked for
    Hooks().screenshot = [&](const std::string& f) {
        shots.emplace_back(f, Time::frameCount());
        return true;
    };
    ScriptedRun run(world, "{\"screenshot\": \"a.png\"}\n{\"print\": \"state\"}\n{\"screenshot\": \"b.png\"}\n");
    run.runner.BeforeFrame();   // the first line waits for the scene's first frame
    EXPECT_TRUE(shots.empty());
    world.Advance();
    run.runner.BeforeFrame();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(run.Lines(), 0) << "the line after a screenshot ran before its frame was drawn";
    world.Advance();
    run.runner.BeforeFrame();
    EXPECT_EQ(run.Lines(), 1);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_GT(shots[1].second, shots[0].second);
    EXPECT_FALSE(run.runner.finished()) << "the last line's screenshot would never be drawn";
    world.Advance();
    run.runner.BeforeFrame();
    EXPECT_TRUE(run.runner.finished());
}

struct SeaRun : ::testing::Test {
    TestWorld world{5};
    void SetUp() override {
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
    }
};

// Paused, the ship cannot reach its enemies; the autopilot still gives up on real time.
TEST_F(SeaRun, AutopilotsEndOnRealTimeWhilePaused) {
    ASSERT_TRUE(world.LoadScene("battle-test"));
    world.Advance(2);
    SceneInfo::instance()->Pause();
    ASSERT_EQ(Time::timeScale(), 0.0f);
    ScriptedRun run(world, "{\"fight\": 2}\n{\"print\": \"state\"}\n");
    int frames = 0;
    while (!run.runner.finished() && frames < 600) {
        run.runner.BeforeFrame();
        world.Advance();
        ++frames;
    }
    EXPECT_TRUE(run.runner.finished());
    EXPECT_NEAR(frames, 121, 3);
    EXPECT_EQ(run.Lines(), 1);
}

// The first state line, before the ship has started, shows the stored hit points.
TEST_F(SeaRun, TheFirstStateLineHasTheShipsStoredHitPoints) {
    world.store().SetInt("sv_hp", 80);
    ASSERT_TRUE(world.LoadScene("main"));
    EXPECT_FLOAT_EQ(ScriptRunner::StateLine()["hp"].get<float>(), 80.0f);
    world.Advance(1);
    EXPECT_FLOAT_EQ(ScriptRunner::StateLine()["hp"].get<float>(), 80.0f);
    world.Advance(3);
    EXPECT_FLOAT_EQ(ScriptRunner::StateLine()["hp"].get<float>(), 80.0f);
    EXPECT_EQ(world.store().GetInt("sv_hp", -1), 80);
}

}  // namespace
}  // namespace gw
