/*
 * Hands out the look settings and frame figures, both kept as run state.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/RunContext.h"

namespace gw {

RenderSettingsState& RenderSettings::Get() { return RunState<RenderSettingsState>(); }
RenderStatsState& RenderStats::Get() { return RunState<RenderStatsState>(); }

}  // namespace gw
