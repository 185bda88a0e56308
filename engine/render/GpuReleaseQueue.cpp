/*
 * Parks texture handles for later deletion in a queue that the run holds only after Enable; handle
 * 0, or a request without a run or queue, is dropped.
 */
#include "engine/render/GpuReleaseQueue.h"

#include "engine/core/RunContext.h"

namespace gw {

void GpuReleaseQueue::ReleaseTexture(uint32_t handle) {
    if (handle == 0) return;
    RunContext* run = RunContext::CurrentOrNull();
    if (!run) return;   // the process is ending: the context goes with it
    if (auto* q = run->Find<GpuReleaseQueue>()) q->textures.push_back(handle);
}

GpuReleaseQueue& GpuReleaseQueue::Enable() { return RunState<GpuReleaseQueue>(); }

bool GpuReleaseQueue::Enabled() {
    RunContext* run = RunContext::CurrentOrNull();
    return run && run->Find<GpuReleaseQueue>();
}

}  // namespace gw
