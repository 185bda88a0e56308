#pragma once
// Text: a UTF-8 string drawn in the element's rectangle with one of nine alignments,
// word wrapping and an optional best fit that shrinks the size until the text fits.
// Glyphs are rasterised at the size they take on screen (font size times the canvas
// scale), so text stays sharp at any window size.
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace gw {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold };

    std::string text;                          // UTF-8
    int fontSize = 14;                         // canvas units from descent to ascent
    FontStyle fontStyle = FontStyle::Normal;   // picks DejaVu Sans or DejaVu Sans Bold when font is unset
    std::shared_ptr<Font> font;                // may be null: the default font of the style
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;                          // break lines at the rectangle's width
    bool bestFit = false;                      // shrink from maxSize down to minSize until the text fits
    int minSize = 10, maxSize = 40;
    float lineSpacing = 1.0f;                  // multiple of the font's line height

    Text() { raycastTarget = false; }
    const Texture* mainTexture() const override;
    bool alphaTexture() const override { return true; }
    bool snapQuadsToPixels() const override { return true; }

    Font& activeFont() const;                  // font, or the style's default
    float preferredWidth() const;              // width of the longest line without wrapping, canvas units
    float preferredHeight() const;             // height of all lines wrapped at the current width
    int resolvedFontSize() const { return resolvedSize_; }   // the size best fit chose at the last build
    int lineCount() const { return lines_; }                  // lines at the last build

protected:
    void OnPopulateMesh(UiMesh& mesh, const Rect& rect, float canvasScale) override;
    bool ContentChanged() override;

private:
    struct Line {
        size_t begin, end;
        float width;   // canvas units
    };
    std::vector<Line> Layout(const std::u32string& cps, int size, float maxWidth, bool wrapLines, float scale) const;
    static int PixelSize(int size, float scale);

    struct State {
        std::string text;
        int fontSize;
        FontStyle fontStyle;
        const Font* font;
        uint32_t generation;
        TextAnchor alignment;
        bool wrap, bestFit;
        int minSize, maxSize;
        float lineSpacing;
        bool operator==(const State&) const = default;
    };
    State last_{};
    int resolvedSize_ = 0;
    int lines_ = 0;
};

}  // namespace gw
