#pragma once
// SdlWindow: the game's window and OpenGL context, and the source of its input. Each
// frame PollEvents turns SDL's events into the engine's input queue (keys, the mouse as
// finger 0, touch fingers as 1 and up, the wheel, the game controllers, focus changes), keeps
// Screen's size at the drawable size (high-DPI aware) and applies full-screen requests.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/PointerMap.h"
#include "engine/backend/sdl/SdlPads.h"

struct SDL_Window;

namespace gw {

struct WindowSettings {
    int width = 1280;            // window size in screen points
    int height = 720;
    std::string title = "Gullwake";
    bool vsync = true;           // wait for the display; the frame cap still applies without it
    double frameCap = 60.0;      // most frames per second; 0 runs as fast as possible
    // The window's icon, for the task bar and the window switcher: RGBA rows from the top,
    // iconSize pixels square; empty for none.
    std::vector<uint8_t> icon;
    int iconSize = 0;
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(const WindowSettings& s, std::string& error);   // window + GL 3.3 core context; false with a reason
    void PollEvents();                                         // queue this frame's input, handle resizes
    void Present();                                            // show the drawn frame, then hold to the frame cap
    bool closeRequested() const { return closeRequested_; }   // the window was closed
    void SetTitle(const std::string& title);                   // the window's title bar
    int drawableWidth() const { return drawW_; }              // pixels
    int drawableHeight() const { return drawH_; }
    SdlPads& pads() { return pads_; }                         // the game controllers

private:
    void UpdateSize();
    void ApplyFullScreen();
    SDL_Window* window_ = nullptr;          // may be null before Open
    void* context_ = nullptr;               // the GL context
    bool padsStarted_ = false;              // the controller subsystem is started after the first frame
    void StartPads();
    void ApplySleep();
    WindowSettings settings_;
    int drawW_ = 0, drawH_ = 0, winW_ = 0, winH_ = 0;
    bool closeRequested_ = false;
    bool fullScreen_ = false;
    bool mouseDown_ = false;
    double lastPresent_ = 0.0;
    bool sleepAllowed_ = false;             // SDL's screensaver state as last applied
    PointerMap pointers_;                   // window points and SDL fingers -> engine pointers
    SdlPads pads_;
};

}  // namespace gw
