#pragma once
// GpuReleaseQueue: GPU objects whose CPU owner died, waiting for the window backend to
// free them on its next frame (owners can die anywhere, but GL calls belong to the
// render step). Only a run with a window has a queue; headless runs drop the requests.
#include <cstdint>
#include <vector>

namespace gw {

struct GpuReleaseQueue {
    std::vector<uint32_t> textures;            // GL texture names to delete

    static void ReleaseTexture(uint32_t handle);   // from Texture's destructor; no-op without a window
    static GpuReleaseQueue& Enable();              // backend: make the run's queue and return it
    static bool Enabled();                         // the run has a window backend: something will draw
};

}  // namespace gw
