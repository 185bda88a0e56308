#pragma once
// ReplayState: the game state a replay compares once a second, as named fields with a hash
// each. The fields of a state line come first (what a tester reads), then what lies under
// them: every live hit-point holder, the random generator, the game clocks and the store.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/replay/ReplayFile.h"

namespace gw::ReplayState {
std::vector<ReplayField> Fields();   // in a fixed order, so the first that differs is named

// The whole store as {"ints": {key: n}, "strings": {key: text}}, for a recording's header.
nlohmann::json StoreSnapshot();
// Empties the run's store and writes the snapshot into it, in one batch; false with the reason
// when the snapshot is not of that form.
bool RestoreStore(const nlohmann::json& snapshot, std::string& error);
}  // namespace gw::ReplayState
