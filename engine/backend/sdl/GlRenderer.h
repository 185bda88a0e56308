#pragma once
// GlRenderer: draws the run's cameras with OpenGL 3.3 core, then the interface lists,
// then the F3 overlay, and writes requested screenshots. It walks the render registry,
// uploads a mesh or texture only when its version changed, merges static meshes by
// material, skips what lies outside a camera's view, and counts its draw calls.
//
// Needs the window's GL context to be current for its whole life.
#include <memory>
#include <string>

#include "engine/scene/Engine.h"

namespace gw {

class GlRenderer : public IRenderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Init(std::string& error);                             // compile the programs; false with a reason
    void Render(Scene& scene) override;                        // one frame: cameras, interface, overlay
    void RequestScreenshot(const std::string& path) override;  // write the next frame to a PNG file
    void SetOverlay(bool on);                                  // the F3 figures
    bool overlay() const;
    int screenshotFailures() const;                            // requested shots that could not be written
    void SetViewport(int width, int height);                   // the drawable size in pixels

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gw
