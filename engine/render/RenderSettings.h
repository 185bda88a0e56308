#pragma once
// RenderSettings: the scene-wide look (ambient light, distance fog) and the figures the
// renderer reports about its last frame (for the F3 overlay and benchmarks).
#include <cstdint>

#include "engine/core/Math.h"

namespace gw {

struct RenderSettingsState {
    Color ambientLight{0.45f, 0.45f, 0.5f, 1.0f};   // added to every lit surface
    bool fog = true;                                // fade distant surfaces into fogColor
    Color fogColor{0.62f, 0.78f, 0.88f, 1.0f};
    float fogStart = 80.0f;                         // world units from the camera, no fog before
    float fogEnd = 400.0f;                          // full fog from here
};

struct RenderStatsState {
    int drawCalls = 0;          // of the last drawn frame
    int triangles = 0;
    int staticBatches = 0;      // merged static buffers drawn
    int uploads = 0;            // meshes and textures sent to the GPU in the last frame
    int instancedDraws = 0;     // draw calls that drew more than one copy of a mesh
    int programChanges = 0;     // state changes of the last frame, for benchmarks:
    int vertexArrayBinds = 0;   //   programs, vertex arrays and textures bound (a bind of
    int textureBinds = 0;       //   what is already bound is skipped and not counted),
    int uniformCalls = 0;       //   uniform values and uniform-buffer writes sent
    float frameMs = 0.0f;       // real time of the last frame
    float fps = 0.0f;           // frames per second, averaged over about half a second
};

namespace RenderSettings {
RenderSettingsState& Get();     // the run's settings
}  // namespace RenderSettings

namespace RenderStats {
RenderStatsState& Get();        // the run's figures, written by the backend
}  // namespace RenderStats

}  // namespace gw
