#include "engine/render/Texture.h"

#include "engine/core/IdleWork.h"
#include "engine/render/GpuReleaseQueue.h"

namespace gw {

Texture::Texture(int w, int h, std::string name)
    : width_(w < 1 ? 1 : w), height_(h < 1 ? 1 : h), name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Texture::Texture(int w, int h, std::string name, Unpainted)
    : width_(w < 1 ? 1 : w), height_(h < 1 ? 1 : h), name_(std::move(name)) {}

Texture::~Texture() { GpuReleaseQueue::ReleaseTexture(gpuHandle); }

std::shared_ptr<Texture> Texture::Create(int w, int h, std::string name) {
    return std::make_shared<Texture>(w, h, std::move(name));
}

std::shared_ptr<Texture> Texture::CreateLazy(int w, int h, std::string name, std::function<void(Texture&)> paint) {
    if (!paint) return Create(w, h, std::move(name));
    auto t = std::make_shared<Texture>(w, h, std::move(name), Unpainted{});   // no memory until painted
    t->paint_ = std::move(paint);
    // Painted ahead only where something will draw it: a headless run paints a picture when
    // its pixels are read, so the dozens of unseen pictures a scene makes take no memory there.
    if (!GpuReleaseQueue::Enabled()) return t;
    std::weak_ptr<Texture> weak = t;
    IdleWork::Add([weak] {
        // A picture already on the GPU was painted when first drawn (and may have dropped its
        // pixels since), or is a render target whose pixels the GPU makes: nothing to paint.
        if (auto tex = weak.lock(); tex && tex->gpuHandle == 0) tex->pixels();
    });
    return t;
}

void Texture::Paint() const {
    auto paint = std::move(paint_);
    paint_ = nullptr;   // painting reads and writes pixels() itself
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    auto* self = const_cast<Texture*>(this);
    const uint64_t before = version_;
    paint(*self);
    if (dropped_) {
        // Painted again after DropPixels: the same picture the GPU already holds, so no new
        // version (no upload, and no blank pixels sent over what a camera drew into it).
        self->version_ = before;
        dropped_ = false;
    } else {
        self->MarkDirty();
    }
    paintedVersion_ = version_;
    repaint_ = std::move(paint);
}

bool Texture::DropPixels() {
    if (paint_ || !repaint_ || version_ != paintedVersion_) return false;
    std::vector<uint8_t>().swap(pixels_);
    paint_ = std::move(repaint_);
    repaint_ = nullptr;
    dropped_ = true;
    return true;
}

void Texture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (paint_) Paint();
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = r;
    pixels_[i + 1] = g;
    pixels_[i + 2] = b;
    pixels_[i + 3] = a;
}

void Texture::GrowHeight(int h) {
    if (h <= height_) return;
    if (paint_) Paint();
    height_ = h;
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    MarkDirty();
}

}  // namespace gw
