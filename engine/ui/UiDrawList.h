#pragma once
// UiDrawList: what the interface hands the renderer each frame. The interface toolkit
// turns its canvases into triangles in screen pixels; the window backend draws them
// after the 3D cameras, in submission order, each command with its texture and clip
// rectangle. Headless runs build the lists (layout and hit tests work the same) and
// simply drop them.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class Texture;

struct UiVertex {
    Vector2 position;   // screen pixels, bottom-left origin
    Vector2 uv;         // texture coordinates, (0,0) bottom-left of the texture
    Color color;        // multiplied with the texture
};

struct UiDrawCommand {
    const Texture* texture = nullptr;  // null draws untextured (white)
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Vector4 clip{0, 0, 1e9f, 1e9f};    // x, y, width, height in screen pixels
    bool alphaTexture = false;         // the texture holds coverage in its alpha only (text)
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

// The frame's interface lists in drawing order; filled during OnBeforeRender, read by
// the renderer, cleared at the start of the next frame's rendering step.
namespace UiRenderQueue {
void Submit(int sortingOrder, const UiDrawList* list);   // list must live until the frame is drawn
std::vector<const UiDrawList*> Sorted();                   // by sorting order, then submission
void Clear();
}  // namespace UiRenderQueue

}  // namespace gw
