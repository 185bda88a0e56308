/*
 * Turns replay frames into compact binary records and back. The writer and the reader each keep
 * the last time step, wall clock, script line and field names, and a record holds only what
 * differs from them, so frames decode only in order from the start. Open on either side takes the
 * first wall clock from the header, Write and Next then advance the shared values in step, and
 * Close adds the record by which the reader knows the session ended properly. Reading works on the
 * file held in memory, through a cursor confined to one record.
 */
#include "engine/replay/ReplayFile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace gw {
namespace {
// Eight characters with no terminating zero, so sizeof gives exactly the bytes written and
// compared.
constexpr char kMagic[8] = {'G', 'W', 'R', 'E', 'P', 'L', 'A', 'Y'};
constexpr char kFrameTag = 'F';
constexpr char kEndTag = 'E';
constexpr uint64_t kMaxRecord = 1u << 24;     // bytes; far above any frame, so a broken length is caught
constexpr uint64_t kMaxFileBytes = 1u << 30;  // a replay this large is not one of ours

// These bits are stored in the file, and the parts they announce follow in the order dt, wall,
// events, lines, hashes, text. The writer sets at most one of the two dt bits; neither means the
// step of the frame before. Changing a value or the order changes the format, so Write, Next and
// kFormat have to move together.
enum FrameFlags : uint8_t {
    kDtMicros = 1,    // the time step as whole microseconds (the window's steps)
    kDtRaw = 2,       // the time step as the double itself (1/60 s headless, once)
    kWall = 4,        // the wall clock moved: the change in seconds
    kEvents = 8,
    kLines = 16,
    kHash = 32,
    kText = 64,
};

// Values of an input: none, two whole numbers (mouse pixels, sizes), or two floats.
enum ValueForm : uint8_t { kZero = 0, kWhole = 1, kFloats = 2 };

// Seven bits per byte, lowest first, with the top bit set on all but the last byte. 300 becomes AC
// 02: its low seven bits 2C plus the marker 80, then 300 >> 7 = 2.
void PutVar(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}
// Folds the sign into the lowest bit so small negative numbers stay short as varints: 0, -1, 1, -2
// become 0, 1, 2, 3. Unzig is the exact inverse.
uint64_t Zig(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
int64_t Unzig(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

template <typename T>
void PutRaw(std::string& out, T v) {
    // Copies the value's own bytes in the machine's byte order; Cursor::Raw reads them back the
    // same way, so the bits survive exactly.
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.append(b, sizeof(T));
}

// True when the float survives a trip through an integer unchanged. Negative zero is refused
// because an integer would lose its sign; the size bound keeps the cast to int64_t in range.
bool Whole(float f) { return std::isfinite(f) && std::fabs(f) < 1e9f && f == std::trunc(f) && !(f == 0.0f && std::signbit(f)); }

// Reads from one record; any read past its end marks it broken.
struct Cursor {
    const char* p;
    const char* end;
    bool bad = false;
    uint64_t Var() {
        // At most ten bytes are taken (shifts 0 to 63). Running out of record, or a tenth byte
        // that still has its top bit set, marks the cursor bad and gives 0. The mark is never
        // cleared, so callers may read several values and test it once.
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (p >= end) break;
            uint8_t b = static_cast<uint8_t>(*p++);
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        bad = true;
        return 0;
    }
    uint8_t Byte() {
        if (p >= end) {
            bad = true;
            return 0;
        }
        return static_cast<uint8_t>(*p++);
    }
    template <typename T>
    T Raw() {
        T v{};
        if (end - p < static_cast<ptrdiff_t>(sizeof(T))) {
            bad = true;
            p = end;
            return v;
        }
        std::memcpy(&v, p, sizeof(T));
        p += sizeof(T);
        return v;
    }
    std::string Str() {
        uint64_t n = Var();
        // The length is compared with the bytes left before the string is built, so a damaged
        // length can't reach past the record.
        if (bad || n > static_cast<uint64_t>(end - p)) {
            bad = true;
            return {};
        }
        std::string s(p, static_cast<size_t>(n));
        p += n;
        return s;
    }
};
}  // namespace

uint32_t Replay::Hash(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : bytes) {
        // The cast makes bytes above 127 hash alike whether char is signed or not, which matters
        // because these hashes are stored and compared in a later run.
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return static_cast<uint32_t>(h ^ (h >> 32));
}

// ---- writing ----

ReplayWriter::~ReplayWriter() {
    // Closes the handle without a closing record, so a reader finds whole frames but complete()
    // stays false.
    if (file_) std::fclose(file_);
}

bool ReplayWriter::Open(const std::string& path, const nlohmann::json& header, std::string& error) {
    // Cleared first so an old error can't be reported as the reason; if fopen leaves it at 0, the
    // plain text is used.
    errno = 0;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = "cannot write the replay '" + path + "': " + (errno ? std::strerror(errno) : "cannot open it");
        return false;
    }
    // The first frame's wall change is counted from this value. The reader takes the same header
    // key with the same default, and the two must agree or every recorded time shifts.
    lastWall_ = header.value("wall", int64_t{0});
    std::string head(kMagic, sizeof(kMagic));
    head.push_back(static_cast<char>(Replay::kFormat));
    std::string text = header.dump();
    PutVar(head, text.size());
    head += text;
    if (!Put(head)) {
        error = "cannot write the replay '" + path + "': " + std::strerror(errno ? errno : EIO);
        std::fclose(file_);
        file_ = nullptr;
        return false;
    }
    return true;
}

bool ReplayWriter::Put(const std::string& bytes) {
    if (!file_ || failed_) return false;
    // The flush after each record hands it to the system at once. One failure sets failed_ for
    // good, so nothing is appended behind a half-written record.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || std::fflush(file_) != 0) {
        failed_ = true;
        return false;
    }
    bytes_ += bytes.size();
    return true;
}

void ReplayWriter::Write(const ReplayFrame& f) {
    if (!file_ || full_ || failed_) return;
    std::string b;
    b.push_back(kFrameTag);
    uint8_t flags = 0;
    const double micros = f.dt * 1e6;
    // Microseconds are used only if dividing them by 1e6, as the reader does, gives back the
    // identical double. A step of 0.25 is stored as 250000 in three bytes; 1/60 is 16666.67
    // microseconds, so it goes out raw in eight.
    const bool wholeMicros = micros >= 0.0 && micros < 1e12 && micros == std::round(micros) &&
                             std::round(micros) / 1e6 == f.dt;
    if (f.dt != lastDt_) flags |= wholeMicros ? kDtMicros : kDtRaw;
    if (f.wall != lastWall_) flags |= kWall;
    if (!f.events.empty()) flags |= kEvents;
    if (!f.scriptLines.empty()) flags |= kLines;
    if (f.second) flags |= kHash;
    if (!f.scriptText.empty()) flags |= kText;
    b.push_back(static_cast<char>(flags));
    if (flags & kDtMicros) PutVar(b, static_cast<uint64_t>(std::llround(micros)));
    if (flags & kDtRaw) PutRaw(b, f.dt);
    if (flags & kWall) PutVar(b, Zig(f.wall - lastWall_));
    if (flags & kEvents) {
        PutVar(b, f.events.size());
        for (const InputEvent& e : f.events) {
            b.push_back(static_cast<char>(e.kind));
            b.push_back(static_cast<char>(e.action));
            PutVar(b, Zig(e.code));
            // The signbit tests send negative zero on to the float form, which keeps its sign.
            if (e.value.x == 0.0f && e.value.y == 0.0f && !std::signbit(e.value.x) && !std::signbit(e.value.y)) {
                b.push_back(kZero);
            } else if (Whole(e.value.x) && Whole(e.value.y)) {
                b.push_back(kWhole);
                PutVar(b, Zig(static_cast<int64_t>(e.value.x)));
                PutVar(b, Zig(static_cast<int64_t>(e.value.y)));
            } else {
                b.push_back(kFloats);
                PutRaw(b, e.value.x);
                PutRaw(b, e.value.y);
            }
        }
    }
    if (flags & kLines) {
        PutVar(b, f.scriptLines.size());
        for (int line : f.scriptLines) {
            PutVar(b, Zig(line - lastLine_));
            lastLine_ = line;
        }
    }
    if (flags & kHash) {
        PutVar(b, static_cast<uint64_t>(*f.second));
        std::vector<std::string> names;
        names.reserve(f.fields.size());
        for (const ReplayField& field : f.fields) names.push_back(field.name);
        // Names are written only when the list or its order changed, after a byte of 1. Otherwise
        // the hashes alone follow, matched to the remembered names by position.
        const bool sameNames = names == lastNames_;
        b.push_back(sameNames ? 0 : 1);
        if (!sameNames) {
            PutVar(b, names.size());
            for (const std::string& n : names) {
                PutVar(b, n.size());
                b += n;
            }
            lastNames_ = std::move(names);
        }
        for (const ReplayField& field : f.fields) PutRaw(b, field.hash);
    }
    if (flags & kText) {
        PutVar(b, f.scriptText.size());
        for (const std::string& t : f.scriptText) {
            PutVar(b, t.size());
            b += t;
        }
    }
    // The 8 is a margin for the length prefix, which b.size() doesn't include. lastLine_ and
    // lastNames_ may already describe the dropped frame, which does no harm since full_ keeps any
    // later frame from being written.
    if (limit_ && bytes_ + b.size() + 8 > limit_) {
        full_ = true;   // the file stays whole up to here
        return;
    }
    // The length goes in front so the reader can find the record's end before decoding it. A frame
    // that changes nothing is tag and flags only: 02 46 00 on disk.
    std::string record;
    PutVar(record, b.size());
    record += b;
    if (!Put(record)) return;
    // Updated only once the record is written, since the next frame's differences count from what
    // the reader will have seen.
    lastDt_ = f.dt;
    lastWall_ = f.wall;
    ++frames_;
}

void ReplayWriter::Close(const std::vector<int>& trailingLines, const std::vector<std::string>& trailingText) {
    if (!file_) return;
    std::string b(1, kEndTag);
    PutVar(b, static_cast<uint64_t>(frames_));
    const bool stopped = full_ || failed_;   // a stopped recording has no lines after its end
    PutVar(b, stopped ? 0 : trailingLines.size());
    if (!stopped)
        for (int line : trailingLines) PutVar(b, Zig(line));
    PutVar(b, stopped ? 0 : trailingText.size());
    if (!stopped)
        for (const std::string& t : trailingText) {
            PutVar(b, t.size());
            b += t;
        }
    std::string record;
    PutVar(record, b.size());
    record += b;
    // After a failed write Put refuses this record, so the file has no proper end; after the byte
    // limit it is still written and the reader reports a complete recording.
    Put(record);
    std::fclose(file_);
    file_ = nullptr;
}

// ---- reading ----

bool ReplayReader::Open(const std::string& path, std::string& error) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the replay '" + path + "': " + (errno ? std::strerror(errno) : "cannot open it");
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    data_ = all.str();
    if (in.bad() || data_.size() > kMaxFileBytes) {
        error = "cannot read the replay '" + path + "'" + (in.bad() ? ": the read failed" : ": it is far too large for a replay");
        return false;
    }
    if (data_.size() < sizeof(kMagic) + 1 || std::memcmp(data_.data(), kMagic, sizeof(kMagic)) != 0) {
        error = "'" + path + "' is not a Gullwake replay";
        return false;
    }
    const uint8_t format = static_cast<uint8_t>(data_[sizeof(kMagic)]);
    if (format != Replay::kFormat) {
        error = "'" + path + "' is a replay of format " + std::to_string(format) + "; this game plays format " +
                std::to_string(Replay::kFormat);
        return false;
    }
    Cursor c{data_.data() + sizeof(kMagic) + 1, data_.data() + data_.size()};
    std::string text = c.Str();
    if (c.bad) {
        error = "the replay '" + path + "' ends inside its header";
        return false;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value. The object test must
    // come before value() below, which throws on anything but an object.
    header_ = nlohmann::json::parse(text, nullptr, false);
    if (header_.is_discarded() || !header_.is_object()) {
        error = "the replay '" + path + "' has a broken header";
        return false;
    }
    lastWall_ = header_.value("wall", int64_t{0});
    pos_ = static_cast<size_t>(c.p - data_.data());
    return true;
}

bool ReplayReader::Next(ReplayFrame& f) {
    if (done_) return false;
    Cursor len{data_.data() + pos_, data_.data() + data_.size()};
    if (len.p == len.end) {   // no closing record: the session was stopped
        done_ = true;
        return false;
    }
    const uint64_t n = len.Var();
    // A length that can't be read or that exceeds the bytes left counts as a cut-off file; the
    // frames already returned stay valid.
    if (len.bad || n > static_cast<uint64_t>(len.end - len.p)) {
        cutShort_ = true;
        damage_ = "the file ends inside frame " + std::to_string(framesRead_ + 1);
        done_ = true;
        return false;
    }
    if (n == 0 || n > kMaxRecord) {
        damage_ = "a broken record after frame " + std::to_string(framesRead_);
        done_ = true;
        return false;
    }
    // From here reads are bounded by this record, and pos_ already points at the next one.
    Cursor c{len.p, len.p + n};
    pos_ = static_cast<size_t>(c.end - data_.data());
    const char tag = static_cast<char>(c.Byte());
    if (tag == kEndTag) {
        c.Var();   // the frame count, for tools
        const uint64_t count = c.Var();
        for (uint64_t i = 0; i < count && !c.bad && i <= n; ++i) trailing_.push_back(static_cast<int>(Unzig(c.Var())));
        // The text part is optional: a closing record that ends after the lines is accepted.
        if (c.p < c.end) {
            const uint64_t texts = c.Var();
            for (uint64_t i = 0; i < texts && !c.bad && i <= n; ++i) trailingText_.push_back(c.Str());
        }
        if (c.bad) {
            // A half-read list is dropped, so the caller sees either all trailing lines or none.
            trailing_.clear();
            trailingText_.clear();
        }
        complete_ = !c.bad;
        if (c.bad) damage_ = "the closing record is broken";
        done_ = true;
        return false;
    }
    if (tag != kFrameTag) {
        damage_ = "a broken record after frame " + std::to_string(framesRead_);
        done_ = true;
        return false;
    }
    const uint8_t flags = c.Byte();
    // The caller's frame is overwritten before the record is known to be good, so its content
    // counts only when Next returns true.
    f = ReplayFrame{};
    f.dt = lastDt_;
    if (flags & kDtMicros) f.dt = static_cast<double>(c.Var()) / 1e6;
    if (flags & kDtRaw) f.dt = c.Raw<double>();
    f.wall = lastWall_;
    if (flags & kWall) f.wall = lastWall_ + Unzig(c.Var());
    if (flags & kEvents) {
        const uint64_t count = c.Var();
        // Each event takes several bytes, so a count above the record's length can't be real and
        // is refused before the loop.
        if (count > n) c.bad = true;
        for (uint64_t i = 0; i < count && !c.bad; ++i) {
            InputEvent e;
            e.kind = static_cast<InputEvent::Kind>(c.Byte());
            e.action = c.Byte();
            e.code = static_cast<int32_t>(Unzig(c.Var()));
            const uint8_t form = c.Byte();
            if (form == kWhole) {
                e.value.x = static_cast<float>(Unzig(c.Var()));
                e.value.y = static_cast<float>(Unzig(c.Var()));
            } else if (form == kFloats) {
                e.value.x = c.Raw<float>();
                e.value.y = c.Raw<float>();
            } else if (form != kZero) {
                c.bad = true;
            }
            f.events.push_back(e);
        }
    }
    if (flags & kLines) {
        const uint64_t count = c.Var();
        if (count > n) c.bad = true;
        for (uint64_t i = 0; i < count && !c.bad; ++i) {
            lastLine_ += static_cast<int>(Unzig(c.Var()));
            f.scriptLines.push_back(lastLine_);
        }
    }
    if (flags & kHash) {
        f.second = static_cast<int64_t>(c.Var());
        if (c.Byte() != 0) {
            const uint64_t count = c.Var();
            if (count > n) c.bad = true;
            std::vector<std::string> names;
            for (uint64_t i = 0; i < count && !c.bad; ++i) names.push_back(c.Str());
            lastNames_ = std::move(names);
        }
        // Reads one hash per remembered name, so the names have to be replaced first when the
        // record brings new ones.
        for (const std::string& name : lastNames_) f.fields.push_back({name, c.Raw<uint32_t>()});
    }
    if (flags & kText) {
        const uint64_t count = c.Var();
        if (count > n) c.bad = true;
        for (uint64_t i = 0; i < count && !c.bad; ++i) f.scriptText.push_back(c.Str());
    }
    // Leftover bytes are as wrong as missing ones: both mean the parts were not read as they were
    // written. Reading ends here for good, because later frames build on this one's values.
    if (c.bad || c.p != c.end) {
        damage_ = "frame " + std::to_string(framesRead_ + 1) + " is broken";
        done_ = true;
        return false;
    }
    lastDt_ = f.dt;
    lastWall_ = f.wall;
    ++framesRead_;
    return true;
}

}  // namespace gw
