#include "engine/services/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"

namespace gw {
namespace {
struct AnalyticsSlot {
    std::unique_ptr<IAnalyticsService> service;
};

std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // The milliseconds are the remainder of the epoch time, padded to three digits: 1714557600123
    // ms gives ".123Z", and a remainder of 7 gives ".007Z".
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return fmt::format("{0}.{1:03d}Z", buf, static_cast<int>(ms));
}

// Writes all of data, retrying short writes; false on an error.
bool WriteAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        // An interrupted call wrote nothing, so the same bytes are tried again. A short write
        // moves on instead: 60 of 100 bytes taken leaves 40 for the next pass.
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}
}  // namespace

IAnalyticsService* Analytics::Service() {
    AnalyticsSlot* s = RunContext::HasCurrent() ? &RunState<AnalyticsSlot>() : nullptr;
    return s ? s->service.get() : nullptr;
}

void Analytics::SetService(std::unique_ptr<IAnalyticsService> s) { RunState<AnalyticsSlot>().service = std::move(s); }

JsonlAnalytics::JsonlAnalytics(std::string path, int64_t rotateBytes)
    : path_(std::move(path)), rotateBytes_(rotateBytes > 0 ? rotateBytes : kDefaultRotateBytes) {
    // One run's lines share a session: the start time and the process, no random draw (the
    // game's seeded sequence must not move).
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    session_ = fmt::format("{0:x}-{1:x}", ms, static_cast<unsigned>(::getpid()));
}

JsonlAnalytics::~JsonlAnalytics() {
    if (fd_ >= 0) ::close(fd_);
}

bool JsonlAnalytics::Open() {
    if (fd_ >= 0) return true;
    if (failed_) return false;
    // Non-blocking, so a FIFO or a device under the name cannot hang the game; only a
    // regular file is kept.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd_ < 0) {
        failed_ = true;
        Log::Warning("Analytics cannot be written to {0}: {1}; reports are dropped", path_, std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        failed_ = true;
        Log::Warning("Analytics file {0} is not a regular file; reports are dropped", path_);
        return false;
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    size_ = static_cast<int64_t>(st.st_size);
    if (size_ > 0) {
        // A last line cut short (power lost in the middle of a write) is closed off, so the
        // first line of this run starts on a line of its own.
        char last = '\n';
        const int rd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (rd >= 0) {
            if (::pread(rd, &last, 1, size_ - 1) != 1) last = '\n';
            ::close(rd);
        }
        if (last != '\n' && WriteAll(fd_, "\n", 1)) ++size_;
    }
    return true;
}

void JsonlAnalytics::Rotate() {
    ::close(fd_);
    fd_ = -1;
    const std::string old = path_ + ".1";
    // A target that cannot be used (a directory, no permission) turns rotation off for the
    // run, said once; the reports go on into the current file.
    if (std::rename(path_.c_str(), old.c_str()) != 0) {
        Log::Warning("Analytics file {0} cannot be moved to {1}: {2}; rotation is off for this run", path_, old,
                     std::strerror(errno));
        rotationOff_ = true;
    }
    Open();
}

void JsonlAnalytics::Append(std::string line) {
    if (!Open()) return;
    line += '\n';
    if (!rotationOff_ && size_ > 0 && size_ + static_cast<int64_t>(line.size()) > rotateBytes_) {
        Rotate();
        if (fd_ < 0) return;
    }
    // One write call per line: a kill between two reports never leaves half a line.
    if (!WriteAll(fd_, line.data(), line.size())) {
        Log::Warning("Analytics write to {0} failed: {1}; reports are dropped", path_, std::strerror(errno));
        ::close(fd_);
        fd_ = -1;
        failed_ = true;
        return;
    }
    size_ += static_cast<int64_t>(line.size());
}

void JsonlAnalytics::SendScreen(const std::string& name) {
    nlohmann::ordered_json j = {{"time", UtcNow()}, {"session", session_}, {"seq", ++seq_}, {"type", "screen"}, {"name", name}};
    // The indent of -1 keeps the object on one line, and the replace handler swaps invalid UTF-8
    // for a replacement character where dump would otherwise throw.
    Append(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonlAnalytics::SendEvent(const std::string& category, const std::string& action, const std::string* label,
                               const int64_t* value) {
    nlohmann::ordered_json j = {{"time", UtcNow()}, {"session", session_}, {"seq", ++seq_},
                        {"type", "event"}, {"category", category}, {"action", action}};
    if (label) j["label"] = *label;
    // The pointer is tested, not the number, so a value of 0 is still written.
    if (value) j["value"] = *value;
    Append(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace gw
