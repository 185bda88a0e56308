#pragma once
// What the bare anchors share: an SDL window with a GL 3.3 core context, vsync off, and the
// peak resident memory in the form the game's "--report" gives it. SDL and libc only, so an
// anchor stays a program of the platform alone.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

namespace bare {

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
};

// A 1280×720 window titled `title`, with a depth buffer of depthBits when not 0 (else SDL's
// default); false when none can be made, the reason printed after `program`.
inline bool Open(const char* program, const char* title, int depthBits, Window& out) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (depthBits > 0) SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    out.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    out.gl = out.window ? SDL_GL_CreateContext(out.window) : nullptr;
    if (!out.gl) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return false;
    }
    SDL_GL_SetSwapInterval(0);
    return true;
}

inline void Close(Window& w) {
    SDL_GL_DeleteContext(w.gl);
    SDL_DestroyWindow(w.window);
    SDL_Quit();
}

// Peak resident memory of the process so far, in megabytes.
inline double PeakRssMb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0.0;
    char line[256];
    double kb = 0.0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
    std::fclose(f);
    return kb / 1024.0;
}

}  // namespace bare
