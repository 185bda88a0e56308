#pragma once
// Replay: recording a session and playing it back exactly.
//
// A recording takes each frame's time step, the wall clock the frame reads, every input
// that enters the frame (Input's frame filter: keys, pointers with their screen points, pad,
// focus, screen size, whatever a script or the window queued), the script lines that ran
// and, once a second, hashes of the game state. Playback feeds the same steps, clock and
// inputs in place of the live ones and compares the hashes.
//
// The loop calls, per frame:  BeginFrame(dt) ... engine.Frame() ... EndFrame()
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/replay/ReplayFile.h"

namespace gw {

// The state a replay compares once a second: named fields with the hash of each value.
using ReplayStateFn = std::function<std::vector<ReplayField>()>;

class ReplayRecorder {
public:
    ReplayRecorder();
    ~ReplayRecorder();
    // Starts the file and takes over the frame's inputs and the wall clock; false with a reason.
    bool Open(const std::string& path, const nlohmann::json& header, std::string& error, uint64_t byteLimit = 0);
    void SetState(ReplayStateFn state) { state_ = std::move(state); }
    void BeginFrame(double dt);               // before the frame: its step, and the wall clock held for it
    void NoteScriptLine(int line);            // a script line ran for the coming frame
    void NoteScriptText(const std::string& text);   // a script line came in (a pipe) for the coming frame
    void EndFrame();                          // after the frame: written, with the state hashes on a new second
    void Close();                             // the file is complete; inputs and the clock are free again
    void Stop() { Close(); }                  // the same, for a recording switched off mid-run
    bool recording() const { return writer_.isOpen(); }
    const ReplayWriter& writer() const { return writer_; }

private:
    ReplayWriter writer_;
    ReplayStateFn state_;
    ReplayFrame frame_;
    int64_t lastSecond_ = -1;
    bool inFrame_ = false;
};

class ReplayPlayer {
public:
    ReplayPlayer();
    ~ReplayPlayer();
    bool Open(const std::string& path, std::string& error);   // reads the file and its first frame
    const nlohmann::json& header() const { return reader_.header(); }
    void SetState(ReplayStateFn state) { state_ = std::move(state); }
    bool HasFrame() const { return next_.has_value(); }       // a recorded frame is left to play
    double NextStep() const { return next_ ? next_->dt : 0.0; }   // the time step of the frame to play
    // Before the frame: the recorded inputs take the place of any live ones, the wall clock
    // stands at the recorded time.
    void BeginFrame();
    void NoteScriptLine(int line);            // the script ran a line: checked against the recording
    // After the frame: the state hashes are compared on the frames that carry them. Returns a
    // message naming the second and the first field that differs, or nothing.
    std::optional<std::string> EndFrame();
    // After the last frame: the script lines the recording ran before it ended, if any, for
    // the loop to run them once more (CheckTrailing compares).
    bool HasTrailingLines() const { return !reader_.trailingLines().empty(); }
    // The script lines that came in (from a pipe) before the frame to play, or after the last.
    const std::vector<std::string>& UpcomingScriptText() const;
    std::optional<std::string> CheckTrailing();
    int64_t framesPlayed() const { return played_; }
    int64_t framesRecorded() const { return reader_.framesRead(); }
    int64_t secondsChecked() const { return checked_; }
    // How the recording ended: "" when it was closed, else what cut it short.
    std::string EndNote() const;
    void Release();                           // live input and the real clock again

private:
    ReplayReader reader_;
    ReplayStateFn state_;
    std::optional<ReplayFrame> next_, current_;
    std::vector<int> pendingLines_;           // script lines run for the coming frame
    int64_t played_ = 0, checked_ = 0;
    int screenW_ = 0, screenH_ = 0;
    bool released_ = false;
};

}  // namespace gw
