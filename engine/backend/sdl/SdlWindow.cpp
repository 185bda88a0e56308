#include "engine/backend/sdl/SdlWindow.h"

#include <GL/glew.h>
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <cmath>
#include <thread>

#include "engine/core/Input.h"

namespace gw {
namespace {

// Seconds on the steady clock, which never jumps when the system time is changed; only differences
// between two readings mean anything.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // The video subsystem stays up until the process ends: shutting it down unloads the
    // GL driver libraries, after which leak reports from them can no longer be told
    // apart from ours. The operating system closes the display connection at exit.
}

bool SdlWindow::Open(const WindowSettings& s, std::string& error) {
    settings_ = s;
    // SDL falls back to an invisible "offscreen" driver when there is no display; a game
    // window that nobody can see is a failure, unless that driver was asked for.
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDisplay && !forced) {
        error = "no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return false;
    }
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!forced && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display available (only SDL's " + driver + " video driver works)";
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open the window (") + SDL_GetError() + ")";
        return false;
    }
    if (s.iconSize > 0 && s.icon.size() == static_cast<size_t>(s.iconSize) * static_cast<size_t>(s.iconSize) * 4) {
        // SDL copies the pixels into the window's icon, so the surface may go at once.
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(s.icon.data()), s.iconSize, s.iconSize,
                                                               32, s.iconSize * 4, SDL_PIXELFORMAT_RGBA32);
        if (icon) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("cannot create an OpenGL 3.3 context (") + SDL_GetError() + ")";
        return false;
    }
    glewExperimental = GL_TRUE;
    GLenum g = glewInit();
    glGetError();   // GLEW may leave an error behind on core contexts
    if (g != GLEW_OK && g != 4 /* GLEW_ERROR_NO_GLX_DISPLAY on EGL systems */) {
        error = std::string("cannot load OpenGL (") + reinterpret_cast<const char*>(glewGetErrorString(g)) + ")";
        return false;
    }
    SDL_GL_SetSwapInterval(s.vsync ? 1 : 0);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::SetDpi(ddpi);
    fullScreen_ = Screen::fullScreen();
    if (fullScreen_) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateSize();
    lastPresent_ = Now();
    return true;
}

void SdlWindow::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

// The window size is in screen points and the drawable size in pixels; on a high-DPI display a
// 1280x720 window may have a 2560x1440 drawable. The pointer map needs both to convert positions.
// The drawable size is held at 1 or more so that code dividing by it never meets zero.
void SdlWindow::UpdateSize() {
    SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
    SDL_GetWindowSize(window_, &winW_, &winH_);
    if (drawW_ < 1) drawW_ = 1;
    if (drawH_ < 1) drawH_ = 1;
    pointers_.SetSizes(winW_, winH_, drawW_, drawH_);
    Screen::SetSize(drawW_, drawH_);
}

// Compares the requested mode with the applied one, so SDL is called only on a real change. Two
// toggles within one poll cancel out.
void SdlWindow::ApplyFullScreen() {
    if (Screen::fullScreen() == fullScreen_) return;
    fullScreen_ = Screen::fullScreen();
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    UpdateSize();
}

void SdlWindow::PollEvents() {
    auto toScreen = [&](float x, float y) { return pointers_.FromWindow(x, y); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: closeRequested_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::QueueFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::QueueFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateSize();
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                SdlInput::QueueKeyEvent(e);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;  // touches come as fingers
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                mouseDown_ = down;
                Input::QueuePointer({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0,
                                     toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                Input::QueuePointer({PointerEvent::Type::Move, 0,
                                     toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                auto id = static_cast<int64_t>(e.tfinger.fingerId);
                int slot = e.type == SDL_FINGERDOWN ? pointers_.FingerDown(id) : pointers_.Finger(id);
                if (slot < 0) break;
                Vector2 p = pointers_.FromNormalized(e.tfinger.x, e.tfinger.y);
                auto type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                            : e.type == SDL_FINGERUP ? PointerEvent::Type::Up : PointerEvent::Type::Move;
                Input::QueuePointer({type, slot, p});
                if (e.type == SDL_FINGERUP) pointers_.FingerUp(id);
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                float steps = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                Input::QueueWheel(steps, toScreen(static_cast<float>(mx), static_cast<float>(my)));
                break;
            }
            default: pads_.Handle(e); break;
        }
    }
    ApplyFullScreen();
    ApplySleep();
}

// Optional (the game plays without a pad), and probing the devices takes a while: started once
// the first frame is on the screen.
void SdlWindow::StartPads() {
    padsStarted_ = true;
    pads_.Start();
}

// The screensaver may come while nothing moves (paused, in a window); sailing keeps it away.
void SdlWindow::ApplySleep() {
    if (Screen::sleepAllowed() == sleepAllowed_) return;
    sleepAllowed_ = Screen::sleepAllowed();
    if (sleepAllowed_) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
    if (!padsStarted_) StartPads();
    if (settings_.frameCap > 0.0) {
        // At a cap of 60 with the last mark at 10.000 s, next is 10.0167. If now is 10.005, the
        // thread sleeps about 11.7 ms and the mark becomes 10.0167, not the actual wake-up time,
        // so oversleeping does not add up. If now is 10.050, there is no sleep and the mark moves
        // to 10.050.
        double next = lastPresent_ + 1.0 / settings_.frameCap;
        double now = Now();
        if (now < next) std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
        lastPresent_ = std::fmax(next, now);   // a late frame does not make the next ones rush
    } else {
        lastPresent_ = Now();
    }
}

}  // namespace gw
