// The bare anchor of the start-up figure: an SDL window with a GL 3.3 core context, one
// cleared frame presented, and the time from the program's static start to the end of
// that frame, in the same form as the game's "first_frame_ms"; its peak resident memory is the
// anchor of the window's memory (a bare GL context).
#include <chrono>
#include <cstdio>

#include <SDL.h>
#include <SDL_opengl.h>

#include "BareWindow.h"

namespace {
const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();
}  // namespace

int main(int, char**) {
    bare::Window w;
    if (!bare::Open("bare_window", "bare", 0, w)) return 1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glClearColor(0.04f, 0.16f, 0.27f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(w.window);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start).count();
    std::printf("{\"first_frame_ms\":%.1f,\"peak_rss_mb\":%.1f}\n", ms, bare::PeakRssMb());
    bare::Close(w);
    return 0;
}
