#include "game/debug/ScriptHooks.h"

#include "engine/core/RunContext.h"

namespace gw {
ScriptHooks& Hooks() { return RunState<ScriptHooks>(); }
}  // namespace gw
