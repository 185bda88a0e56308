#pragma once
// Texture: an RGBA8 image kept on the CPU and uploaded by the window backend when it
// changes. Headless runs never upload. Pixels are row by row from the bottom row up
// (OpenGL order), 4 bytes each.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gw {

class Texture {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };

    Texture(int w, int h, std::string name = {});
    ~Texture();                                                  // hands its GPU copy (if any) to the backend to free
    static std::shared_ptr<Texture> Create(int w, int h, std::string name = {});  // filled with transparent black

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    std::vector<uint8_t>& pixels() { return pixels_; }          // write, then MarkDirty()
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void MarkDirty() { ++version_; }                             // the backend re-uploads on the next draw
    void GrowHeight(int h);                                      // taller, old rows kept at the bottom, new ones transparent; marks dirty
    uint64_t version() const { return version_; }

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = false;

    // Backend bookkeeping: the GPU object and the version it holds. 0 is none.
    uint32_t gpuHandle = 0;
    uint64_t gpuVersion = 0;

private:
    int width_, height_;
    std::string name_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace gw
