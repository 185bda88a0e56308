/*
 * Sends a message to standard error and to a list in memory, each under its own switch. Both
 * switches sit in one process-wide state, so an info line that is not printed is still kept while
 * capture is on. Count compares whole texts in that list, and Contains rests on it.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace gw {
namespace {
struct LogState {
    bool echo = true;
    bool echoInfo = false;
    bool capture = false;
    std::vector<LogLine> lines;
};
LogState& State() {
    // Log configuration belongs to the process, not to a run: a test run and its child runs share it.
    static LogState s;
    return s;
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string text) {
    LogState& s = State();
    if (s.echo && (level != LogLevel::Info || s.echoInfo)) {
        const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", tag, text.c_str());
    }
    // The text is moved away here, so the print above has to come first.
    if (s.capture) s.lines.push_back({level, std::move(text)});
}
void SetEcho(bool on) { State().echo = on; }
void SetEchoInfo(bool on) { State().echoInfo = on; }
void StartCapture() {
    State().capture = true;
    State().lines.clear();
}
void StopCapture() {
    State().capture = false;
    State().lines.clear();
}
// This refers to the live list: a later StartCapture or StopCapture empties it for the holder too.
const std::vector<LogLine>& Captured() { return State().lines; }
bool Contains(const std::string& text) { return Count(text) > 0; }
int Count(const std::string& text) {
    const auto& l = State().lines;
    return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const LogLine& x) { return x.text == text; }));
}
}  // namespace Log
}  // namespace gw
