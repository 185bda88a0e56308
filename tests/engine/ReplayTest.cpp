/*
 * Checks the replay file format and, on top of it, recording and playing back a run. The file
 * tests write frames with ReplayWriter and read them with ReplayReader: whole, cut short, stopped
 * by a byte limit, or refused at opening. The last test runs one world under a ReplayRecorder,
 * keeps each frame's inputs and clock in memory, then drives a second world from the file and
 * compares. Both runs share a small state function, whose value is changed midway to provoke a
 * mismatch.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Input.h"
#include "engine/device/Device.h"
#include "engine/replay/Replay.h"
#include "engine/replay/ReplayFile.h"
#include "support/TestWorld.h"

using namespace gw;
namespace fs = std::filesystem;

namespace {
// A folder of its own for each test, named after the process and the test so that parallel runs do
// not collide. It must be made inside a running test, which supplies the name. Declared first, it
// is destroyed after the readers and writers that use its files.
struct ReplayDir {
    fs::path path;
    ReplayDir() {
        path = fs::temp_directory_path() / ("gw-replay-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(path);
    }
    ~ReplayDir() {
        // With an error code, a failed removal is ignored instead of throwing out of a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
};

using K = InputEvent::Kind;

// Frames with every kind of content: the headless step, window steps in microseconds, a
// repeated step, the wall clock moving either way, inputs of each kind with whole, fractional,
// negative and zero values, script lines out of order, and hashes whose names change.
std::vector<ReplayFrame> SampleFrames() {
    std::vector<ReplayFrame> out;
    ReplayFrame a;
    a.dt = 1.0 / 60.0;
    a.wall = 1000;
    a.events = {{K::ScreenSize, 0, 0, {1280, 720}}, {K::Key, 1, static_cast<int32_t>(Key::W), {}},
                {K::Pointer, 0, 0, {640.0f, 360.0f}}, {K::Pointer, 1, 9, {12.25f, -3.5f}}};
    a.scriptLines = {8, 9, 3};
    a.second = 0;
    a.fields = {{"gold", 17u}, {"pos", 0xFFFFFFFFu}};
    out.push_back(a);
    ReplayFrame b;
    b.dt = 1.0 / 60.0;
    b.wall = 1000;
    out.push_back(b);
    ReplayFrame c;
    c.dt = 0.016667;
    c.wall = 999;
    c.events = {{K::Focus, 0, 0, {}}, {K::PadAxis, 0, 0, {-1.0f, 0.3f}}, {K::Key, 0, -5, {}}};
    out.push_back(c);
    ReplayFrame d;
    d.dt = 0.000001;
    // The smallest step in whole microseconds, with a wall time too large for 32 bits.
    d.wall = 5000000000LL;
    d.second = 1;
    d.fields = {{"gold", 18u}, {"pos", 1u}};
    out.push_back(d);
    ReplayFrame e;
    e.dt = 0.25;
    e.wall = 5000000000LL;
    e.second = 2;
    // "hp" comes in between the two earlier names, so "pos" changes its place while keeping its
    // value.
    e.fields = {{"gold", 18u}, {"hp", 2u}, {"pos", 1u}};
    out.push_back(e);
    return out;
}

// The step is compared without tolerance: a 1/60 rounded to microseconds on its way through the
// file would fail here.
void ExpectSame(const ReplayFrame& a, const ReplayFrame& b) {
    EXPECT_EQ(a.dt, b.dt);
    EXPECT_EQ(a.wall, b.wall);
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.scriptLines, b.scriptLines);
    EXPECT_EQ(a.second, b.second);
    EXPECT_EQ(a.fields, b.fields);
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(ReplayFile, FramesComeBackAsWrittenWithTheHeaderAndTheLinesAfterTheEnd) {
    ReplayDir dir;
    const auto frames = SampleFrames();
    {
        ReplayWriter w;
        std::string error;
        ASSERT_TRUE(w.Open(dir.File("a.gwreplay"), {{"seed", 7}, {"wall", 1000}}, error)) << error;
        for (const auto& f : frames) w.Write(f);
        w.Close({12, 13});
    }
    ReplayReader r;
    std::string error;
    ASSERT_TRUE(r.Open(dir.File("a.gwreplay"), error)) << error;
    EXPECT_EQ(r.header()["seed"], 7);
    // One frame object serves all reads, so Next has to clear what the last frame left: the second
    // sample has no events after the first one's four.
    ReplayFrame f;
    for (const auto& want : frames) {
        ASSERT_TRUE(r.Next(f));
        ExpectSame(f, want);
    }
    EXPECT_FALSE(r.Next(f));
    EXPECT_TRUE(r.complete());
    EXPECT_FALSE(r.cutShort());
    EXPECT_EQ(r.trailingLines(), (std::vector<int>{12, 13}));
}

TEST(ReplayFile, AFileCutAnywhereReadsEveryWholeFrameBeforeTheCut) {
    ReplayDir dir;
    const auto frames = SampleFrames();
    std::vector<uint64_t> ends;   // file size after each frame
    uint64_t headerEnd = 0;
    {
        ReplayWriter w;
        std::string error;
        ASSERT_TRUE(w.Open(dir.File("a.gwreplay"), {{"wall", 1000}}, error));
        // Right after Open the size is the header's alone, which makes it the shortest cut that
        // can still be opened.
        headerEnd = w.bytes();
        for (const auto& f : frames) {
            w.Write(f);
            ends.push_back(w.bytes());
        }
        w.Close();
    }
    const std::string all = Slurp(dir.File("a.gwreplay"));
    // The longest cut is one byte short of the full file, so complete() must be false in each
    // round.
    for (uint64_t cut = headerEnd; cut < all.size(); ++cut) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the reader opens the file.
        std::ofstream(dir.File("cut.gwreplay"), std::ios::binary).write(all.data(), static_cast<std::streamsize>(cut));
        ReplayReader r;
        std::string error;
        ASSERT_TRUE(r.Open(dir.File("cut.gwreplay"), error)) << error;
        // Counts the frames that end at or before the cut. With ends at 140 and 155, a cut at 150
        // leaves one whole frame and is cut short; a cut at 155 leaves two and falls on a
        // boundary, which does not count as cut short.
        size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= cut) ++whole;
        ReplayFrame f;
        size_t read = 0;
        while (r.Next(f)) ExpectSame(f, frames[read++]);
        EXPECT_EQ(read, whole) << "cut at " << cut;
        EXPECT_FALSE(r.complete());
        const bool onBoundary = cut == headerEnd || (whole > 0 && ends[whole - 1] == cut);
        EXPECT_EQ(r.cutShort(), !onBoundary) << "cut at " << cut;
    }
}

TEST(ReplayFile, ABytesLimitEndsTheRecordingAtAWholeFrame) {
    ReplayDir dir;
    ReplayWriter w;
    std::string error;
    ASSERT_TRUE(w.Open(dir.File("a.gwreplay"), {{"wall", 0}}, error));
    // The limit counts the whole file, so the header's size is added to leave 200 bytes for
    // frames.
    w.SetByteLimit(w.bytes() + 200);
    ReplayFrame f;
    f.dt = 0.02;
    f.events = {{K::Pointer, 2, 0, {1.5f, 2.5f}}};
    for (int i = 0; i < 100; ++i) w.Write(f);
    EXPECT_TRUE(w.full());
    // The 64 spare bytes have to cover the header as well as any overshoot.
    EXPECT_LE(w.bytes(), 200u + 64u);
    // Taken from the writer, because a full recording keeps fewer frames than the 100 handed to
    // it.
    const int64_t written = w.frames();
    w.Close({4});
    ReplayReader r;
    ASSERT_TRUE(r.Open(dir.File("a.gwreplay"), error));
    ReplayFrame g;
    int64_t n = 0;
    while (r.Next(g)) ++n;
    EXPECT_EQ(n, written);
    EXPECT_TRUE(r.complete());
    EXPECT_TRUE(r.trailingLines().empty());   // the lines after a stopped recording's end are not its own
}

TEST(ReplayFile, WhatIsNotAReplayOfThisFormatIsRefusedWithItsReason) {
    ReplayDir dir;
    std::ofstream(dir.File("text.gwreplay")) << "{\"wait\": 1}\n";
    std::string other = std::string("GWREPLAY") + static_cast<char>(Replay::kFormat + 1) + "\x02{}";
    std::ofstream(dir.File("other.gwreplay"), std::ios::binary) << other;
    // The length byte says five but only four bytes of header follow.
    std::string broken = std::string("GWREPLAY") + static_cast<char>(Replay::kFormat) + "\x05{\"a\"";
    std::ofstream(dir.File("broken.gwreplay"), std::ios::binary) << broken;
    struct Case {
        std::string file, reason;
    } cases[] = {{"missing.gwreplay", "cannot read the replay"},
                 {"text.gwreplay", "is not a Gullwake replay"},
                 {"other.gwreplay", "this game plays format"},
                 {"broken.gwreplay", "ends inside its header"}};
    for (const Case& c : cases) {
        ReplayReader r;
        std::string error;
        EXPECT_FALSE(r.Open(dir.File(c.file), error)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
}

// The recorder sees every input that enters a frame, whoever queued it; the player feeds
// them back in place of live ones, holds the recorded wall clock and names the first state
// field that differs.
TEST(Replay, InputsOfEveryKindAndTheWallClockPlayBackInPlaceOfLiveOnes) {
    ReplayDir dir;
    int gold = 5;
    std::vector<std::vector<InputEvent>> seen;
    std::vector<int64_t> walls;
    // Reads gold by reference at each call, so changing the variable later changes the state the
    // player sees.
    auto state = [&gold] { return std::vector<ReplayField>{{"gold", static_cast<uint32_t>(gold)}, {"pos", 1u}}; };
    {
        TestWorld world;
        Device::SetLocalClock([] { return int64_t{86400}; });
        ReplayRecorder rec;
        std::string error;
        ASSERT_TRUE(rec.Open(dir.File("a.gwreplay"), {{"wall", 86400}}, error)) << error;
        rec.SetState(state);
        // Seventy frames of 1/60 s last about 1.17 s, enough to pass the start of second 1, where
        // the state is compared again.
        for (int i = 0; i < 70; ++i) {
            if (i == 2) Input::QueueKey(Key::W, true);
            if (i == 3) Input::QueuePointer({PointerEvent::Type::Down, 9, {100.5f, 20.0f}});
            if (i == 4) Input::QueueFocus(false);
            if (i == 5) {
                Input::QueuePadAxis(PadAxis::LeftX, 0.5f);
                Input::QueuePadButton(PadButton::A, true);
                Input::SetPadConnected(true, "pad");
                Input::QueueWheel(-1.5f, {3.0f, 4.0f});
            }
            if (i == 6) Screen::SetSize(800, 600);
            // The clock moves on during the recording: frames 0 to 6 hold 86400, the later ones
            // 86401.
            if (i == 7) Device::SetLocalClock([] { return int64_t{86401}; });
            rec.BeginFrame(1.0 / 60.0);
            world.Advance();
            rec.EndFrame();
            // Kept in memory as the reference for the playback, independent of what the file
            // holds.
            seen.push_back(Input::FrameEvents());
            walls.push_back(Device::LocalNow());
        }
        rec.Close();
        Device::SetLocalClock(nullptr);
    }
    // The recording's world is gone by now, so the playback starts from a new one.
    TestWorld world;
    Device::SetLocalClock([] { return int64_t{123}; });   // the replaying machine's own time
    ReplayPlayer player;
    std::string error;
    ASSERT_TRUE(player.Open(dir.File("a.gwreplay"), error)) << error;
    player.SetState(state);
    std::optional<std::string> mismatch;
    for (int i = 0; i < 70 && !mismatch; ++i) {
        ASSERT_TRUE(player.HasFrame());
        // Queued in each frame; if it got through, the comparison of the frame's events below
        // would fail.
        Input::QueueKey(Key::S, true);   // live input is not the recording's
        player.BeginFrame();
        world.Advance();
        EXPECT_EQ(Input::FrameEvents(), seen[static_cast<size_t>(i)]) << "frame " << i;
        EXPECT_EQ(Device::LocalNow(), walls[static_cast<size_t>(i)]) << "frame " << i;
        // Second 0 has been compared by now, so the change stays unnoticed until the hashes of
        // second 1, around frame 60.
        if (i == 30) gold = 6;   // the game goes another way before the hashes of second 1
        mismatch = player.EndFrame();
        if (i < 30) {
            ASSERT_FALSE(mismatch) << *mismatch;
        }
    }
    ASSERT_TRUE(mismatch);
    // The prefix stops after the 6 and so accepts any frame from 60 to 69.
    EXPECT_EQ(mismatch->rfind("in second 1 (frame 6", 0), 0u) << *mismatch;
    EXPECT_NE(mismatch->find("the first state field that differs is \"gold\""), std::string::npos) << *mismatch;
    // W, the pad button and the axis were set early and never released, so they still hold at the
    // end; the live S never arrived.
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::S));
    EXPECT_TRUE(Input::GetPadButton(PadButton::A));
    EXPECT_EQ(Input::PadAxisValue(PadAxis::LeftX), 0.5f);
    EXPECT_TRUE(Input::PadConnected());
    EXPECT_EQ(Screen::width(), 800);
    // Release gives the clock back: the time is again the 123 set before the playback.
    player.Release();
    EXPECT_EQ(Device::LocalNow(), 123);
    Device::SetLocalClock(nullptr);
}
