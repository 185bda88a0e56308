/*
 * Turns a string into glyph quads. ContentChanged compares the fields with a snapshot to tell
 * whether a rebuild is needed, Layout cuts the decoded text into lines, and OnPopulateMesh chooses
 * the size, aligns the lines and emits the quads. Glyphs are measured at a whole pixel size and
 * scaled back to canvas units by size / px, so measuring and drawing must use the same pair.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"

namespace gw {

Font& Text::activeFont() const { return font ? *font : *Font::Default(fontStyle == FontStyle::Bold); }

const Texture* Text::mainTexture() const { return activeFont().atlas().get(); }

bool Text::ContentChanged() {
    // The resolved font is compared, not the font field, so a change of default font counts too.
    // The snapshot starts with a null font, which makes the first call report a change.
    Font& f = activeFont();
    // Compared field by field first, so an unchanged label costs no string copy per frame.
    if (text == last_.text && fontSize == last_.fontSize && fontStyle == last_.fontStyle && &f == last_.font &&
        f.generation() == last_.generation && alignment == last_.alignment && wrap == last_.wrap &&
        bestFit == last_.bestFit && minSize == last_.minSize && maxSize == last_.maxSize &&
        lineSpacing == last_.lineSpacing)
        return false;
    last_ = State{text, fontSize, fontStyle, &f, f.generation(), alignment, wrap, bestFit, minSize, maxSize, lineSpacing};
    return true;
}

int Text::PixelSize(int size, float scale) {
    // Size 14 at scale 1.3 gives 18 pixels. The lower bound of 1 keeps the callers' division by
    // this value valid.
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * scale)), 1, 512);
}

std::vector<Text::Line> Text::Layout(const std::u32string& cps, int size, float maxWidth, bool wrapLines,
                                     float scale) const {
    Font& f = activeFont();
    const int px = PixelSize(size, scale);
    const float k = static_cast<float>(size) / static_cast<float>(px);   // pixels to canvas units
    std::vector<Line> lines;
    size_t begin = 0;
    float width = 0;
    size_t lastSpace = std::string::npos;   // index of the last space on the line
    float widthAtSpace = 0;                 // line width up to that space
    char32_t prev = 0;
    // The extra step at cps.size() closes the last line, so empty text still yields one line and a
    // trailing newline adds an empty one. Callers rely on at least one line.
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == U'\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastSpace = std::string::npos;
            prev = 0;
            continue;
        }
        char32_t c = cps[i];
        float adv = (f.Advance(c, px) + (prev ? f.Kerning(prev, c, px) : 0.0f)) * k;
        // A space never starts a wrap and may hang past the edge. Requiring i > begin leaves at
        // least one character on each wrapped line, however narrow the rectangle.
        if (wrapLines && c != U' ' && width + adv > maxWidth + 0.01f && i > begin) {
            if (lastSpace != std::string::npos && lastSpace >= begin) {
                // Break at the last space; the space itself is dropped.
                lines.push_back({begin, lastSpace, widthAtSpace});
                begin = lastSpace + 1;
                width = 0;
                // Characters after the space move to the new line and are measured again. With
                // advances of 10 and a width of 45, "ab cd" overflows at d: the first line is "ab"
                // at 20, and c carries over 10.
                for (size_t j = begin; j < i; ++j) width += f.Advance(cps[j], px) * k;
            } else {
                lines.push_back({begin, i, width});   // one long word: break inside it
                begin = i;
                width = 0;
            }
            lastSpace = std::string::npos;
            prev = 0;
            // The character now starts a line, so its kerning with the one before no longer
            // applies.
            adv = f.Advance(c, px) * k;
        }
        if (c == U' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += adv;
        prev = c;
    }
    return lines;
}

float Text::preferredWidth() const {
    float w = 0;
    // The width of 0 is ignored because wrapping is off; newlines still split the text.
    for (const Line& l : Layout(Utf8::Decode(text), fontSize, 0, false, 1.0f)) w = std::max(w, l.width);
    return w;
}

float Text::preferredHeight() const {
    Font& f = activeFont();
    const int px = PixelSize(fontSize, 1.0f);
    float k = static_cast<float>(fontSize) / static_cast<float>(px);
    // Uses fontSize even when bestFit is on, and rect() brings the element's width up to date
    // first.
    size_t n = Layout(Utf8::Decode(text), fontSize, rectTransform().rect().width, wrap, 1.0f).size();
    return static_cast<float>(n) * f.LineHeight(px) * k * lineSpacing;
}

void Text::OnPopulateMesh(UiMesh& mesh, const Rect& rect, float canvasScale) {
    Font& f = activeFont();
    const std::u32string cps = Utf8::Decode(text);
    int size = std::max(1, fontSize);
    std::vector<Line> lines = Layout(cps, size, rect.width, wrap, canvasScale);
    if (bestFit) {
        // The largest size from maxSize down whose lines fit both ways.
        for (size = std::max(1, maxSize); size >= std::max(1, minSize); --size) {
            lines = Layout(cps, size, rect.width, wrap, canvasScale);
            int px = PixelSize(size, canvasScale);
            float k = static_cast<float>(size) / static_cast<float>(px);
            float h = static_cast<float>(lines.size()) * f.LineHeight(px) * k * lineSpacing;
            float w = 0;
            for (auto& l : lines) w = std::max(w, l.width);
            // Leaving at minSize, even if the text does not fit, keeps size and lines from the
            // same pass.
            if ((h <= rect.height + 0.01f && w <= rect.width + 0.01f) || size == std::max(1, minSize)) break;
        }
    }
    resolvedSize_ = size;
    lines_ = static_cast<int>(lines.size());
    const int px = PixelSize(size, canvasScale);
    const float k = static_cast<float>(size) / static_cast<float>(px);
    const float lineH = f.LineHeight(px) * k * lineSpacing;
    const float ascent = f.Ascent(px) * k;
    const float descent = f.Descent(px) * k;
    // Line steps lie between baselines, so n lines have n - 1 of them plus one ascent-to-descent
    // span. Three lines with step 20, ascent 12 and descent -4 make 56.
    const float blockH = static_cast<float>(lines.size() - 1) * lineH + (ascent - descent);
    int a = static_cast<int>(alignment);
    // Depends on TextAnchor's order, three columns to a row: MiddleRight is 5, giving column 2 and
    // row 1.
    int col = a % 3, row = a / 3;
    float top = row == 0 ? rect.y + rect.height : row == 1 ? rect.center().y + blockH * 0.5f : rect.y + blockH;

    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = col == 0 ? rect.x : col == 1 ? rect.center().x - l.width * 0.5f : rect.x + rect.width - l.width;
        float baseline = top - ascent - static_cast<float>(li) * lineH;
        char32_t prev = 0;
        for (size_t i = l.begin; i < l.end; ++i) {
            char32_t c = cps[i];
            if (prev) x += f.Kerning(prev, c, px) * k;
            const Font::Glyph& g = f.GetGlyph(c, px);
            // A glyph without width, such as a blank, draws no quad but still advances the pen.
            if (g.w > 0) {
                Vector4 uv = f.Uv(g);
                mesh.AddQuad({x + g.lo.x * k, baseline + g.lo.y * k}, {x + g.hi.x * k, baseline + g.hi.y * k},
                             {uv.x, uv.y}, {uv.z, uv.w}, color);
            }
            x += g.advance * k;
            prev = c;
        }
    }
    // Rasterising may have grown the atlas and moved uvs: build again with the new ones next time.
    if (f.generation() != last_.generation) SetDirty();
}

}  // namespace gw
