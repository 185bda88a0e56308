#pragma once
// The executable's side of replays: what a recording's header holds, how a replay's header
// sets up the run, and the sessions kept for the player beside the store.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Options.h"

namespace gw {

class ScriptRunner;

// The header of a recording: the game's version and data, the seed, the options, the screen,
// the wall clock, the system language, the script and the whole store as it is now.
nlohmann::json RecordingHeader(int argc, char** argv, const Options& o, const ScriptRunner* script, bool window);

// Takes a recording's seed, scene, advertising mode, language and script into the run;
// false with a one-line reason when the recording cannot be played by this game.
bool TakeReplayHeader(const nlohmann::json& h, Options& o, std::vector<std::string>& script, std::string& error);

// The options a replay cannot take (the recording brings its own), or "" when there is none.
std::string OptionsReplayRefuses(const Options& o);

// The sessions kept for the player: "<data dir>/replays/session-<time>.gwreplay", the newest
// kKeptSessions - 1 older ones kept and the rest removed, so the new one makes kKeptSessions.
constexpr int kKeptSessions = 3;
constexpr uint64_t kKeptSessionBytes = 8u << 20;   // each kept session stops growing here (hours of play)
std::string NewKeptSessionPath(const std::string& dataDir, std::string& error);

}  // namespace gw
