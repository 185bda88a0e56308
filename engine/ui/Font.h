#pragma once
// Font: glyphs of a TrueType font (through stb_truetype), rasterised on first use into a
// shared atlas texture that grows as more sizes and characters are needed. When the font
// file is missing or unreadable a small built-in font (ASCII line glyphs, a box for other
// characters) takes its place, so text always draws.
//
// Sizes are pixel heights (ascent minus descent). Glyph boxes are in pixels relative to
// the pen on the baseline, y up. The atlas keeps coverage in its alpha channel.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace gw {

class Font {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    static std::shared_ptr<Font> Load(const std::string& path);   // never null; built-in glyphs if the file fails
    static std::shared_ptr<Font> Default(bool bold = false);      // DejaVu Sans (bold), loaded once per run
    static std::shared_ptr<Font> BuiltIn();                       // the built-in font itself

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    struct Glyph {
        Vector2 lo{0.0f}, hi{0.0f};   // quad around the pen position, pixels, y up
        float advance = 0;            // pen movement in pixels
        int x = 0, y = 0, w = 0, h = 0;  // place in the atlas, pixels from the bottom-left; w == 0: nothing to draw
    };

    bool isBuiltIn() const { return builtIn_; }
    const std::string& path() const { return path_; }
    const Glyph& GetGlyph(char32_t cp, int pixelSize);            // rasterised on first use
    float Advance(char32_t cp, int pixelSize) const;              // pen movement, without rasterising
    bool HasGlyph(char32_t cp) const;                             // the font draws cp (the built-in font: printable ASCII)
    float Kerning(char32_t a, char32_t b, int pixelSize) const;   // extra pen movement between a and b
    float Ascent(int pixelSize) const;                            // above the baseline, pixels
    float Descent(int pixelSize) const;                           // below the baseline, negative pixels
    float LineHeight(int pixelSize) const;                        // baseline to baseline, pixels
    Vector4 Uv(const Glyph& g) const;                             // u0, v0, u1, v1 of a glyph in the atlas
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    uint32_t generation() const { return generation_; }           // changes when glyph places or uvs move
    size_t glyphCount() const { return glyphs_.size(); }

private:
    Font();
    bool Place(int w, int h, int& x, int& y);                     // room in the atlas, growing it if needed
    void Rasterise(char32_t cp, int px, Glyph& g, std::vector<uint8_t>& bitmap, int& bw, int& bh) const;
    void BuiltInRaster(char32_t cp, int px, Glyph& g, std::vector<uint8_t>& bitmap, int& bw, int& bh) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;   // the TrueType data; null for the built-in font
    std::string path_;
    bool builtIn_ = false;
    std::shared_ptr<Texture> atlas_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    uint32_t generation_ = 1;
};

}  // namespace gw
