/*
 * Hands out the run's one table of stored ship values.
 */
#include "game/ship/ShipPlayersParams.h"

#include "engine/core/RunContext.h"

namespace gw {
ShipPlayersParams::Table& ShipPlayersParams::Get() { return RunState<Table>(); }
}  // namespace gw
