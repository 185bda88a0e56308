/*
 * Records a session as a header and a run of frames, and plays such a recording back while
 * checking that the game behaves the same. Both sides work through the one input frame filter and
 * the held local clock: the recorder copies the events passing by, and the player replaces them.
 * Each frame is bracketed by BeginFrame and EndFrame, with script lines noted in between or
 * beforehand. The player compares those lines and, on frames that carry a second, the state
 * fields, and reports the first difference as text.
 */
#include "engine/replay/Replay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace gw {

// ---- recording ----

ReplayRecorder::ReplayRecorder() = default;
ReplayRecorder::~ReplayRecorder() { Close(); }

bool ReplayRecorder::Open(const std::string& path, const nlohmann::json& header, std::string& error, uint64_t byteLimit) {
    // A failed open returns before the clock is held or the filter set, so there is nothing to
    // undo.
    if (!writer_.Open(path, header, error)) return false;
    writer_.SetByteLimit(byteLimit);
    Device::HoldLocalClock(header.value("wall", Device::UnheldLocalNow()));
    // Everything the frame begins with passes here, whoever queued it.
    Input::SetFrameFilter([this](std::vector<InputEvent>& events) {
        // Events are copied and passed on untouched. Those arriving outside BeginFrame and
        // EndFrame are not recorded.
        if (inFrame_) frame_.events.insert(frame_.events.end(), events.begin(), events.end());
    });
    return true;
}

void ReplayRecorder::BeginFrame(double dt) {
    if (!writer_.isOpen()) return;
    frame_.dt = dt;
    // Read from the unheld clock, since the held one still stands at the previous frame's time.
    frame_.wall = Device::UnheldLocalNow();
    Device::HoldLocalClock(frame_.wall);   // one wall time for the whole frame, as playback will give it
    inFrame_ = true;
}

// Needs no begun frame: a line noted between frames goes into the next one written, or to Close if
// none follows.
void ReplayRecorder::NoteScriptLine(int line) {
    if (writer_.isOpen()) frame_.scriptLines.push_back(line);
}

void ReplayRecorder::NoteScriptText(const std::string& text) {
    if (writer_.isOpen()) frame_.scriptText.push_back(text);
}

void ReplayRecorder::EndFrame() {
    if (!writer_.isOpen() || !inFrame_) return;
    inFrame_ = false;
    // A hash on the first frame of each new second of the session's clock.
    const int64_t second = static_cast<int64_t>(Time::realtimeSinceStartupD());
    // After a hash in second 1, frames at 1.9, 3.2 and 3.8 give one hash, for second 3; second 2
    // gets none.
    if (second > lastSecond_) {
        lastSecond_ = second;
        frame_.second = second;
        if (state_) frame_.fields = state_();
    }
    writer_.Write(frame_);
    frame_ = ReplayFrame{};
}

void ReplayRecorder::Close() {
    if (!writer_.isOpen()) return;
    // Lines and text noted since the last written frame go in as the trailing ones, which
    // CheckTrailing compares.
    writer_.Close(frame_.scriptLines, frame_.scriptText);
    Input::SetFrameFilter(nullptr);
    Device::ReleaseLocalClock();
}

// ---- playback ----

ReplayPlayer::ReplayPlayer() = default;
ReplayPlayer::~ReplayPlayer() { Release(); }

bool ReplayPlayer::Open(const std::string& path, std::string& error) {
    if (!reader_.Open(path, error)) return false;
    const nlohmann::json& h = reader_.header();
    if (h.contains("screen") && h["screen"].is_array() && h["screen"].size() == 2 && h["screen"][0].is_number_integer() &&
        h["screen"][1].is_number_integer()) {
        screenW_ = h["screen"][0].get<int>();
        screenH_ = h["screen"][1].get<int>();
    }
    ReplayFrame f;
    // Reads one frame ahead, so its script text is available before BeginFrame makes it current.
    if (reader_.Next(f)) next_ = std::move(f);
    Device::HoldLocalClock(h.value("wall", int64_t{0}));
    // The recorded inputs stand in for whatever was queued live (or by a script played again).
    Input::SetFrameFilter([this](std::vector<InputEvent>& events) {
        // Cleared even when no frame is current, so live input stays out after the recording ends.
        events.clear();
        if (!current_) return;
        // Applies the size from before this frame's events. With 800x600 stored and an event for
        // 1024x768, this call sets 800x600 and the next one 1024x768.
        if (screenW_ > 0 && screenH_ > 0) Screen::SetSize(screenW_, screenH_);   // the recorded screen, whatever the window's
        for (const InputEvent& e : current_->events) {
            if (e.kind == InputEvent::Kind::ScreenSize) {
                screenW_ = static_cast<int>(e.value.x);
                screenH_ = static_cast<int>(e.value.y);
            }
        }
        events = current_->events;
    });
    return true;
}

void ReplayPlayer::BeginFrame() {
    current_ = std::move(next_);
    // A moved-from optional still counts as filled; without the reset, playback would not end when
    // Next fails.
    next_.reset();
    if (!current_) return;
    ReplayFrame f;
    if (reader_.Next(f)) next_ = std::move(f);
    Device::HoldLocalClock(current_->wall);
}

// The reference may not outlive the next BeginFrame, which moves the frame away.
const std::vector<std::string>& ReplayPlayer::UpcomingScriptText() const {
    return next_ ? next_->scriptText : reader_.trailingText();
}

// Lines run before the frame begins belong to the frame about to be played.
void ReplayPlayer::NoteScriptLine(int line) { pendingLines_.push_back(line); }

namespace {
std::string LineList(const std::vector<int>& lines) {
    std::string s;
    for (int l : lines) s += (s.empty() ? "" : ", ") + std::to_string(l);
    return "[" + s + "]";
}
}  // namespace

std::optional<std::string> ReplayPlayer::CheckTrailing() {
    std::vector<int> ran;
    // The swap empties the pending list, so these lines are not compared twice.
    ran.swap(pendingLines_);
    if (ran == reader_.trailingLines()) return std::nullopt;
    return fmt::format("after the last frame the script ran lines {0} where the recording ran {1}", LineList(ran),
                       LineList(reader_.trailingLines()));
}

std::optional<std::string> ReplayPlayer::EndFrame() {
    if (!current_) return std::nullopt;
    ++played_;
    const ReplayFrame& f = *current_;
    if (pendingLines_ != f.scriptLines) {
        return fmt::format("before frame {0} the script ran lines {1} where the recording ran {2}", played_,
                           LineList(pendingLines_), LineList(f.scriptLines));
    }
    pendingLines_.clear();
    if (!f.second) return std::nullopt;
    ++checked_;
    // With no state callback the list is empty, so any recorded field is reported missing.
    std::vector<ReplayField> now = state_ ? state_() : std::vector<ReplayField>{};
    // Goes in recorded order, so the field named is the earliest recorded one that fails.
    for (const ReplayField& r : f.fields) {
        auto it = std::find_if(now.begin(), now.end(), [&](const ReplayField& n) { return n.name == r.name; });
        if (it == now.end())
            return fmt::format("in second {0} (frame {1}) the state field \"{2}\" is missing", *f.second, played_, r.name);
        if (it->hash != r.hash)
            return fmt::format("in second {0} (frame {1}) the first state field that differs is \"{2}\"", *f.second, played_,
                               r.name);
    }
    for (const ReplayField& n : now) {
        auto it = std::find_if(f.fields.begin(), f.fields.end(), [&](const ReplayField& r) { return r.name == n.name; });
        if (it == f.fields.end())
            return fmt::format("in second {0} (frame {1}) the state has a field \"{2}\" the recording lacks", *f.second, played_,
                               n.name);
    }
    return std::nullopt;
}

std::string ReplayPlayer::EndNote() const {
    if (reader_.complete()) return "";
    if (!reader_.damage().empty()) return reader_.damage();
    return "the recording has no end mark (the session was stopped)";
}

void ReplayPlayer::Release() {
    // Runs once, so the destructor cannot clear a filter or clock hold set by someone else after
    // an earlier Release.
    if (released_) return;
    released_ = true;
    Input::SetFrameFilter(nullptr);
    Device::ReleaseLocalClock();
}

}  // namespace gw
