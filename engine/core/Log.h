#pragma once
// Log: short plain messages with {0}-style positional formatting.
// Tests capture the lines to assert state-change messages.
#include <fmt/format.h>
#include <string>
#include <vector>

namespace gw {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Write(LogLevel level, std::string text);                           // record and print one line
template <typename... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
template <typename... A>
void Warning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
template <typename... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

void SetEcho(bool toStderr);                 // print lines on standard error (default: warnings and errors only)
void SetEchoInfo(bool on);                   // also print info lines
void StartCapture();                         // keep every following line for Captured()
void StopCapture();                          // stop keeping lines and forget them
const std::vector<LogLine>& Captured();      // lines kept since StartCapture
bool Contains(const std::string& text);      // whether a captured line equals text
int Count(const std::string& text);          // how many captured lines equal text
}  // namespace Log

}  // namespace gw
