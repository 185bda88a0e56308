/*
 * Passes both zone events straight to SceneInfo's static functions, keeping no state.
 */
#include "game/ai/ActionSafeZone.h"

#include "game/core/SceneInfo.h"

namespace gw {

void ActionSafeZone::OnSafeZoneEnter() { SceneInfo::OnSafeZoneEnter(); }
void ActionSafeZone::OnSafeZoneExit() { SceneInfo::OnSafeZoneExit(); }

}  // namespace gw
