#pragma once
// ReplayFile: the on-disk form of a recorded session, written frame by frame as it is played
// and read back for playback.
//
//   "GWREPLAY" (8 bytes), format byte, varint n, n bytes of header JSON (version, seed,
//   options, the store at the start, the script), then one record per frame, each a varint
//   length and that many bytes, and a closing record when the session ended cleanly.
//
// Each record is written with one write and flushed, so a crash or a kill leaves every whole
// frame before it readable: the reader stops at a record cut short and says so. Numbers are
// varints (small ones take one byte); a frame that repeats the last time step and has no
// input is two bytes, so ten minutes at 60 frames a second take a few hundred kilobytes.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"

namespace gw {

// A state field's name and the hash of its value, compared on playback.
struct ReplayField {
    std::string name;
    uint32_t hash = 0;
    bool operator==(const ReplayField&) const = default;
};

// One recorded frame.
struct ReplayFrame {
    double dt = 0.0;                          // seconds of real time the frame took
    int64_t wall = 0;                         // the wall clock (local seconds) the frame read
    std::vector<InputEvent> events;           // every input the frame began with, in order
    std::vector<int> scriptLines;             // the script's lines that ran before it
    std::vector<std::string> scriptText;      // lines that came in for the script before it (from a pipe)
    std::optional<int64_t> second;            // set on the first frame of each second: its number
    std::vector<ReplayField> fields;          // and the state hashes taken after that frame
};

namespace Replay {
constexpr uint8_t kFormat = 1;
uint32_t Hash(std::string_view bytes);        // FNV-1a folded to 32 bits, the hash of state fields
}  // namespace Replay

class ReplayWriter {
public:
    ~ReplayWriter();
    // Creates the file and writes its header; false with a one-line reason.
    bool Open(const std::string& path, const nlohmann::json& header, std::string& error);
    void SetByteLimit(uint64_t bytes) { limit_ = bytes; }   // stop writing frames past this size (0: none)
    void Write(const ReplayFrame& frame);     // one whole frame, flushed
    // The closing record, with the script lines run after the last frame (a script's last
    // print comes before the run ends); the file is complete.
    void Close(const std::vector<int>& trailingLines = {}, const std::vector<std::string>& trailingText = {});
    bool isOpen() const { return file_ != nullptr; }
    bool full() const { return full_; }       // the byte limit stopped the recording
    bool failed() const { return failed_; }   // a write failed (disk full): the file ends at the last whole frame
    uint64_t bytes() const { return bytes_; }
    int64_t frames() const { return frames_; }

private:
    bool Put(const std::string& record);
    std::FILE* file_ = nullptr;
    uint64_t bytes_ = 0, limit_ = 0;
    int64_t frames_ = 0;
    bool full_ = false, failed_ = false;
    double lastDt_ = -1.0;
    int64_t lastWall_ = 0;
    int lastLine_ = 0;
    std::vector<std::string> lastNames_;
};

class ReplayReader {
public:
    // Reads the whole file; false with a one-line reason (missing, not a replay, another
    // format, a broken header).
    bool Open(const std::string& path, std::string& error);
    const nlohmann::json& header() const { return header_; }
    bool Next(ReplayFrame& out);              // the next whole frame; false at the end
    bool complete() const { return complete_; }   // the closing record was reached
    const std::vector<int>& trailingLines() const { return trailing_; }   // script lines after the last frame
    const std::vector<std::string>& trailingText() const { return trailingText_; }   // and lines that came in
    bool cutShort() const { return cutShort_; }   // the file ended inside a record (a killed session)
    const std::string& damage() const { return damage_; }   // what was wrong where reading stopped early
    int64_t framesRead() const { return framesRead_; }

private:
    std::string data_;
    size_t pos_ = 0;
    nlohmann::json header_;
    bool complete_ = false, cutShort_ = false, done_ = false;
    std::string damage_;
    std::vector<int> trailing_;
    std::vector<std::string> trailingText_;
    int64_t framesRead_ = 0;
    double lastDt_ = 0.0;
    int64_t lastWall_ = 0;
    int lastLine_ = 0;
    std::vector<std::string> lastNames_;
};

}  // namespace gw
