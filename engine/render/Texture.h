#pragma once
// Texture: an RGBA8 image kept on the CPU and uploaded by the window backend when it
// changes. Headless runs never upload. Pixels are row by row from the bottom row up
// (OpenGL order), 4 bytes each.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gw {

class Texture {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };

    Texture(int w, int h, std::string name = {});
    struct Unpainted {};                                         // no pixels yet (a lazy picture)
    Texture(int w, int h, std::string name, Unpainted);
    ~Texture();                                                  // hands its GPU copy (if any) to the backend to free
    static std::shared_ptr<Texture> Create(int w, int h, std::string name = {});  // filled with transparent black
    // A picture painted when its pixels are first wanted (drawn, read), or, in a run with a
    // window, by the engine's idle work a few frames after it was made: paint fills the texture
    // it is given. Its size is known from the start, so sprites and layouts never wait for it.
    static std::shared_ptr<Texture> CreateLazy(int w, int h, std::string name, std::function<void(Texture&)> paint);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    std::vector<uint8_t>& pixels() {                             // write, then MarkDirty()
        if (paint_) Paint();
        return pixels_;
    }
    const std::vector<uint8_t>& pixels() const {
        if (paint_) Paint();
        return pixels_;
    }
    bool painted() const { return !paint_; }                     // a lazy picture has been painted
    // Frees the pixels of a lazy picture that nothing changed since it was painted, so it is
    // painted again, the same and under the same version, if they are read later: the window
    // backend calls it once the GPU holds the picture. False (pixels kept) for any other texture.
    bool DropPixels();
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
    void Paint() const;
    mutable std::vector<uint8_t> pixels_;
    mutable std::function<void(Texture&)> paint_;   // set while a lazy picture waits
    mutable std::function<void(Texture&)> repaint_; // a painted lazy picture's painter, for DropPixels
    mutable uint64_t paintedVersion_ = 0;           // the version painting left
    mutable bool dropped_ = false;                  // waiting to be painted again after DropPixels
    uint64_t version_ = 1;
};

}  // namespace gw
