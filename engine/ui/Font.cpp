/*
 * Supplies text metrics and glyph images, either from a TrueType file through stb_truetype or from
 * simple shapes made with stb_easy_font. A null impl_ selects the built-in shapes throughout.
 * GetGlyph is the centre: on a cache miss it has Rasterise produce a coverage bitmap, Place finds
 * room in the atlas, and the bitmap is copied into the alpha channel. Whenever the atlas grows or
 * is emptied, generation_ rises, and texture coordinates taken earlier no longer hold. The metric
 * methods leave the atlas alone.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include "stb_truetype.h"
#define STB_EASY_FONT_IMPLEMENTATION
#include "stb_easy_font.h"

namespace gw {
namespace {
// The width is fixed and the height doubles from 256 up to the maximum.
constexpr int kAtlasWidth = 512;
constexpr int kAtlasMaxHeight = 4096;
// Empty pixels between neighbouring glyphs, so that filtered sampling does not pick up the next
// glyph's edge.
constexpr int kPad = 1;
// The built-in glyphs are drawn on an 11-unit-high cell: 8 above the baseline, 3 below.
constexpr float kBuiltInAscent = 8.0f, kBuiltInDescent = -3.0f, kBuiltInGap = 1.0f;
constexpr float kBuiltInHeight = kBuiltInAscent - kBuiltInDescent;

// The size fills the upper 32 bits and the code point the lower 32, so two different pairs cannot
// collide.
uint64_t GlyphKey(char32_t cp, int px) { return (static_cast<uint64_t>(px) << 32) | cp; }

struct FontCache {
    std::map<std::string, std::shared_ptr<Font>> fonts;
};
}  // namespace

struct Font::Impl {
    // Must live as long as info, because stb_truetype keeps a pointer into these bytes instead of
    // copying them.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    // In unscaled font units; multiply by Scale(px) to get pixels. Descent is normally negative.
    int ascent = 0, descent = 0, lineGap = 0;
    float Scale(int px) const { return stbtt_ScaleForPixelHeight(&info, static_cast<float>(px)); }
};

Font::Font() {
    // White everywhere; glyph coverage goes into alpha. Painted when the first glyph is
    // placed or the atlas is drawn: measuring text needs no pixels.
    atlas_ = Texture::CreateLazy(kAtlasWidth, 256, "font atlas", [](Texture& t) {
        auto& p = t.pixels();
        const size_t row = static_cast<size_t>(t.width()) * 4;
        for (size_t i = 0; i < row; i += 4) p[i] = p[i + 1] = p[i + 2] = 255;
        for (size_t at = row; at + row <= p.size(); at += row) std::copy_n(p.begin(), row, p.begin() + static_cast<std::ptrdiff_t>(at));
    });
}

Font::~Font() = default;

std::shared_ptr<Font> Font::BuiltIn() {
    std::shared_ptr<Font> f(new Font());
    f->builtIn_ = true;
    f->path_ = "(built-in)";
    return f;
}

// Does not return null on a bad file: it logs a warning and hands out the built-in font under the
// requested path.
std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    auto impl = std::make_unique<Impl>();
    if (in) {
        // One read of the whole file: a byte at a time took milliseconds of the start-up.
        const std::streamsize size = in.tellg();
        in.seekg(0);
        if (size > 0) {
            impl->data.resize(static_cast<size_t>(size));
            if (!in.read(reinterpret_cast<char*>(impl->data.data()), size)) impl->data.clear();
        }
    }
    // Index 0 picks the first font of a collection. Empty data gives -1, so an unreadable or empty
    // file takes the fallback without being parsed.
    int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        Log::Warning("Font {0} cannot be read; using the built-in font", path);
        auto f = BuiltIn();
        f->path_ = path;
        return f;
    }
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    std::shared_ptr<Font> f(new Font());
    // Moves the pointer, not the Impl, so the addresses held inside info stay valid.
    f->impl_ = std::move(impl);
    f->path_ = path;
    return f;
}

std::shared_ptr<Font> Font::Default(bool bold) {
    auto& cache = RunState<FontCache>().fonts;
    const std::string path = bold ? kBoldPath : kRegularPath;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    auto f = Load(path);
    // A fallback font is cached as well, so a missing file is tried and reported once per cache
    // instead of on each call.
    cache[path] = f;
    return f;
}

// Built-in metrics scale from the 11-unit cell: at 22 px the ascent is 16, the descent -6 and the
// line height 24.
float Font::Ascent(int px) const {
    if (!impl_) return kBuiltInAscent * static_cast<float>(px) / kBuiltInHeight;
    return static_cast<float>(impl_->ascent) * impl_->Scale(px);
}
float Font::Descent(int px) const {
    if (!impl_) return kBuiltInDescent * static_cast<float>(px) / kBuiltInHeight;
    return static_cast<float>(impl_->descent) * impl_->Scale(px);
}
float Font::LineHeight(int px) const {
    if (!impl_) return (kBuiltInHeight + kBuiltInGap) * static_cast<float>(px) / kBuiltInHeight;
    return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * impl_->Scale(px);
}

bool Font::HasGlyph(char32_t cp) const {
    if (!impl_) return cp >= 32 && cp < 127;
    // Glyph index 0 is the font's "missing character" glyph.
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(cp)) != 0;
}

float Font::Advance(char32_t cp, int px) const {
    if (!impl_) {
        float scale = static_cast<float>(px) / kBuiltInHeight;
        if (cp == ' ') return 4.0f * scale;
        if (cp >= 32 && cp < 127) {
            char s[2] = {static_cast<char>(cp), 0};
            return static_cast<float>(stb_easy_font_width(s)) * scale;
        }
        // Covers characters drawn as the hollow box, which spans 0.5 to 5.5 units, leaving a gap
        // after it.
        return 7.0f * scale;
    }
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &adv, &lsb);
    return static_cast<float>(adv) * impl_->Scale(px);
}

float Font::Kerning(char32_t a, char32_t b, int px) const {
    if (!impl_) return 0.0f;
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b))) *
           impl_->Scale(px);
}

// Computed from the current atlas size, so the result goes stale when the atlas grows: a glyph at
// y = 128 has v = 0.5 at height 256 but 0.25 at height 512.
Vector4 Font::Uv(const Glyph& g) const {
    float w = static_cast<float>(atlas_->width()), h = static_cast<float>(atlas_->height());
    return {static_cast<float>(g.x) / w, static_cast<float>(g.y) / h, static_cast<float>(g.x + g.w) / w,
            static_cast<float>(g.y + g.h) / h};
}

// Packs glyphs left to right on shelves, each as tall as its tallest glyph. Returns false if the
// glyph is too wide or the atlas is full at its maximum height.
bool Font::Place(int w, int h, int& x, int& y) {
    // With padding on both sides the widest glyph that fits is 510 pixels; a wider one would run
    // past the row's end even on a fresh shelf.
    if (w + 2 * kPad > atlas_->width()) return false;
    for (;;) {
        if (shelfX_ + w + kPad > atlas_->width()) {  // next shelf
            shelfY_ += shelfH_ + kPad;
            shelfX_ = kPad;
            shelfH_ = 0;
        }
        // After growing, the loop comes back here with the same shelf position, as the width test
        // already passed.
        if (shelfY_ + h + kPad <= atlas_->height()) {
            x = shelfX_;
            y = shelfY_;
            shelfX_ += w + kPad;
            shelfH_ = std::max(shelfH_, h);
            return true;
        }
        if (atlas_->height() >= kAtlasMaxHeight) return false;
        // Grow upwards: rows are stored bottom first, so the old rows keep their place;
        // only the v coordinates change.
        int oldH = atlas_->height();
        atlas_->GrowHeight(oldH * 2);
        auto& p = atlas_->pixels();
        // Gives the added rows the same white colour as the old ones; coverage is carried by alpha
        // alone.
        for (size_t i = static_cast<size_t>(atlas_->width()) * static_cast<size_t>(oldH) * 4; i < p.size(); i += 4)
            p[i] = p[i + 1] = p[i + 2] = 255;
        ++generation_;
    }
}

void Font::BuiltInRaster(char32_t cp, int px, Glyph& g, std::vector<uint8_t>& bm, int& bw, int& bh) const {
    const float scale = static_cast<float>(px) / kBuiltInHeight;
    g.advance = Advance(cp, px);
    // Quads in the built-in cell: x right, y down from the cell top; the baseline is at 7.
    std::vector<Vector4> quads;
    if (cp > 32 && cp < 127) {
        char s[2] = {static_cast<char>(cp), 0};
        static_assert(sizeof(float) == 4);
        std::vector<char> buf(4096);
        int n = stb_easy_font_print(0, 0, s, nullptr, buf.data(), static_cast<int>(buf.size()));
        for (int q = 0; q < n; ++q) {
            // Each quad is four vertices of 16 bytes, so 64 bytes apart; vertices 0 and 2 are
            // opposite corners.
            const float* v0 = reinterpret_cast<const float*>(buf.data() + q * 64);
            const float* v2 = reinterpret_cast<const float*>(buf.data() + q * 64 + 32);
            quads.push_back({v0[0], v0[1], v2[0], v2[1]});
        }
    } else if (cp != 32 && cp != '\t') {
        // A hollow box for characters the built-in font does not have.
        quads = {{0.5f, 0, 5.5f, 1}, {0.5f, 6, 5.5f, 7}, {0.5f, 0, 1.5f, 7}, {4.5f, 0, 5.5f, 7}};
    }
    // Space and tab keep their advance but leave the bitmap size at 0, so they take no atlas room.
    if (quads.empty()) return;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (auto& q : quads) {
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        maxX = std::max(maxX, q.z);
        maxY = std::max(maxY, q.w);
    }
    // One spare pixel is added each way. The hollow box at 22 px (scale 2) spans 10 by 14 pixels
    // and gets an 11 by 15 bitmap.
    bw = static_cast<int>(std::ceil((maxX - minX) * scale)) + 1;
    bh = static_cast<int>(std::ceil((maxY - minY) * scale)) + 1;
    bm.assign(static_cast<size_t>(bw * bh), 0);
    // Box-filtered coverage of each pixel; bitmap rows top first.
    for (auto& q : quads) {
        float x0 = (q.x - minX) * scale, x1 = (q.z - minX) * scale, y0 = (q.y - minY) * scale, y1 = (q.w - minY) * scale;
        for (int yy = std::max(0, static_cast<int>(y0)); yy < std::min(bh, static_cast<int>(std::ceil(y1))); ++yy) {
            float cy = std::min(y1, yy + 1.0f) - std::max(y0, static_cast<float>(yy));
            for (int xx = std::max(0, static_cast<int>(x0)); xx < std::min(bw, static_cast<int>(std::ceil(x1))); ++xx) {
                float cx = std::min(x1, xx + 1.0f) - std::max(x0, static_cast<float>(xx));
                uint8_t& px8 = bm[static_cast<size_t>(yy * bw + xx)];
                // Adds up the area each quad covers in the pixel, so half coverage gives 127. The
                // cap matters where quads overlap, as at the hollow box's corners, where the sum
                // would wrap.
                px8 = static_cast<uint8_t>(std::min(255.0f, px8 + 255.0f * std::max(0.0f, cx * cy)));
            }
        }
    }
    // Bounds relative to the baseline, y up. For that 22 px hollow box, lo is (1, -1) and hi is
    // (12, 14), matching its 11 by 15 bitmap.
    g.lo = {minX * scale, (7.0f - minY) * scale - static_cast<float>(bh)};
    g.hi = {minX * scale + static_cast<float>(bw), (7.0f - minY) * scale};
}

void Font::Rasterise(char32_t cp, int px, Glyph& g, std::vector<uint8_t>& bm, int& bw, int& bh) const {
    if (!impl_) {
        BuiltInRaster(cp, px, g, bm, bw, bh);
        return;
    }
    float scale = impl_->Scale(px);
    g.advance = Advance(cp, px);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
    bw = x1 - x0;
    bh = y1 - y0;
    // Characters without an outline, such as a space, keep their advance and have no bitmap.
    if (bw <= 0 || bh <= 0) {
        bw = bh = 0;
        return;
    }
    bm.assign(static_cast<size_t>(bw * bh), 0);
    stbtt_MakeCodepointBitmap(&impl_->info, bm.data(), bw, bh, bw, scale, scale, static_cast<int>(cp));
    // stb_truetype measures y downwards, so the values are negated and swapped: y0 = -12 and y1 =
    // 3 become lo.y = -3 and hi.y = 12.
    g.lo = {static_cast<float>(x0), static_cast<float>(-y1)};
    g.hi = {static_cast<float>(x1), static_cast<float>(-y0)};
}

// The returned reference points into the cache, and a later call may empty that cache, so copy
// what you need before asking for another glyph.
const Font::Glyph& Font::GetGlyph(char32_t cp, int px) {
    // Clamped before the key is made, so out-of-range sizes share the entry of the nearest limit.
    px = std::clamp(px, 1, 512);
    uint64_t key = GlyphKey(cp, px);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    std::vector<uint8_t> bm;
    int bw = 0, bh = 0;
    Rasterise(cp, px, g, bm, bw, bh);
    if (bw > 0 && bh > 0) {
        int x = 0, y = 0;
        if (!Place(bw, bh, x, y)) {
            // The atlas is full: start it afresh; texts rebuild on the new generation.
            glyphs_.clear();
            shelfX_ = shelfY_ = kPad;
            shelfH_ = 0;
            auto& p = atlas_->pixels();
            // Clears alpha only; the colour is white everywhere and need not be repainted.
            for (size_t i = 3; i < p.size(); i += 4) p[i] = 0;
            ++generation_;
            if (!Place(bw, bh, x, y)) bw = bh = 0;  // a glyph wider than the atlas: drawn as nothing
        }
        // Tested again because the second attempt at placing may have set the size to 0.
        if (bw > 0) {
            auto& p = atlas_->pixels();
            const int aw = atlas_->width();
            for (int r = 0; r < bh; ++r) {
                // With y = 1 and bh = 15, bitmap row 0 goes to atlas row 15 and row 14 to atlas
                // row 1.
                int row = y + (bh - 1 - r);  // bitmap rows are top first, atlas rows bottom first
                for (int c = 0; c < bw; ++c)
                    p[(static_cast<size_t>(row) * static_cast<size_t>(aw) + static_cast<size_t>(x + c)) * 4 + 3] =
                        bm[static_cast<size_t>(r * bw + c)];
            }
            // Kept in atlas pixels, not texture coordinates, so cached glyphs stay correct when
            // the atlas grows.
            g.x = x;
            g.y = y;
            g.w = bw;
            g.h = bh;
            atlas_->MarkDirty();
        }
    }
    // Blank and unplaceable glyphs are stored too, so they are not rasterised again on each
    // request.
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace gw
