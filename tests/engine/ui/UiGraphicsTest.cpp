/*
 * Checks the geometry that images and text produce on screen, and the UTF-8 decoding and glyph
 * atlas beneath the text. The UI tests build elements under a canvas with UiFactory, advance a
 * frame so that layout and triangles are made, then measure the resulting vertices. Changes to an
 * element's fields therefore show only after another Advance. The atlas test works on a font
 * directly and compares stored pixels before and after the atlas grows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/Utf8.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// The bounds start inside out and shrink onto the vertices, so an empty list gives a meaningless
// rectangle with negative size. Check that there are vertices before calling this.
Rect Extent(const std::vector<UiVertex>& v) {
    Vector2 lo(1e9f), hi(-1e9f);
    for (auto& x : v) {
        lo = glm::min(lo, x.position);
        hi = glm::max(hi, x.position);
    }
    return Rect::MinMax(lo, hi);
}

// Area covered by the triangles, in square pixels.
float Area(const std::vector<UiVertex>& v, const std::vector<uint32_t>& idx) {
    float a = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vector2 p = v[idx[i]].position, q = v[idx[i + 1]].position, r = v[idx[i + 2]].position;
        // Half the cross product of two edges, taken without its sign so that winding does not
        // matter. Overlapping triangles count twice, so a doubled area shows up even when the
        // extent is right.
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

struct FillCase {
    Image::FillMethod method;
    // The meaning depends on the method: for Horizontal 0 is the left edge and 1 the right, for
    // Vertical 1 is the top, and for Radial360 0 is the bottom and 2 the top.
    int origin;
    float amount;
    // A straight fill is one quad, so 4. A radial fill has the centre, the start and end points on
    // the edge, and the corners swept between them: 4 for a quarter, 5 for a half, 7 for a full
    // turn.
    size_t vertices;
    Rect extent;    // in screen pixels; the image covers 100..300 x 100..200
    float area;
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, GeometryMatchesTheAmount) {
    const FillCase c = GetParam();
    TestWorld world;
    Canvas* canvas = UiFactory::MakeCanvas("HUD", {1280, 720}, 0.0f);
    Image* img = UiFactory::Panel(&canvas->transform(), "Fill", UiAnchors::BottomLeft({100, 100}), {200, 100}, Color::White());
    img->type = Image::Type::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    world.Advance(1);
    const auto& v = img->screenVertices();
    EXPECT_EQ(v.size(), c.vertices);
    EXPECT_NEAR(Area(v, img->screenIndices()), c.area, 0.5f);
    // An amount of 0 must draw nothing, and then there is no extent to compare.
    if (!v.empty()) {
        Rect e = Extent(v);
        EXPECT_NEAR(e.x, c.extent.x, 1e-3f);
        EXPECT_NEAR(e.y, c.extent.y, 1e-3f);
        EXPECT_NEAR(e.width, c.extent.width, 1e-3f);
        EXPECT_NEAR(e.height, c.extent.height, 1e-3f);
    }
}

using FM = Image::FillMethod;
// Screen y grows upwards, so a quarter filled from the top is the strip from 175 to 200: 200 x 25
// = 5000 square pixels.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ImageFill,
    ::testing::Values(FillCase{FM::Horizontal, 0, 0.0f, 0, {}, 0},
                      FillCase{FM::Horizontal, 0, 0.5f, 4, {100, 100, 100, 100}, 10000},
                      FillCase{FM::Horizontal, 1, 0.5f, 4, {200, 100, 100, 100}, 10000},
                      FillCase{FM::Horizontal, 0, 1.0f, 4, {100, 100, 200, 100}, 20000},
                      FillCase{FM::Vertical, 1, 0.25f, 4, {100, 175, 200, 25}, 5000},
                      FillCase{FM::Radial360, 0, 0.0f, 0, {}, 0},
                      // From the bottom, clockwise: half a turn is the left half.
                      FillCase{FM::Radial360, 0, 0.5f, 5, {100, 100, 100, 100}, 10000},
                      FillCase{FM::Radial360, 2, 0.25f, 4, {200, 150, 100, 50}, 5000},  // from the top: the upper right
                      FillCase{FM::Radial360, 0, 1.0f, 7, {100, 100, 200, 100}, 20000}));

TEST(Image, SlicedKeepsTheCornersAndPreserveAspectFits) {
    TestWorld world;
    Canvas* canvas = UiFactory::MakeCanvas("HUD", {1280, 720}, 0.0f);
    UiSprite round = ProceduralSprites::RoundedRect(10);
    Image* panel = UiFactory::Panel(&canvas->transform(), "Panel", UiAnchors::BottomLeft({0, 0}), {300, 120}, Color::White(), round);
    // The test never sets the type: Panel has to choose slicing itself when given this sprite.
    ASSERT_EQ(panel->type, Image::Type::Sliced);
    Image* icon = UiFactory::Panel(&canvas->transform(), "Icon", UiAnchors::BottomLeft({400, 0}), {200, 100}, Color::White(),
                                   ProceduralSprites::Circle(64));
    icon->preserveAspect = true;
    world.Advance(1);
    EXPECT_EQ(panel->screenVertices().size(), 36u);   // nine quads
    float left = 1e9f;
    // The panel begins at x = 0, so skipping vertices up to 0.5 leaves the next column line as the
    // smallest x, which is where the left border ends.
    for (auto& v : panel->screenVertices())
        if (v.position.x > 0.5f) left = std::min(left, v.position.x);
    EXPECT_NEAR(left, round.border.x, 1e-3f);          // the corner column is as wide as the border
    Rect e = Extent(icon->screenVertices());
    EXPECT_NEAR(e.width, 100.0f, 1e-3f);               // a square sprite in a 200 x 100 box
    EXPECT_NEAR(e.x, 400.0f, 1e-3f);                   // shrunk towards its pivot, the bottom-left corner
    // Procedural sprites are made once per run.
    EXPECT_EQ(ProceduralSprites::RoundedRect(10).texture, round.texture);
}

TEST(Utf8, DecodesCyrillicAndReplacesBrokenSequences) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // Each byte that cannot be part of a valid sequence becomes one U+FFFD, so the three-byte
    // surrogate gives three, and decoding resumes at the next byte. When adding cases, note that a
    // \x escape swallows all hex digits after it, so a following letter from a to f needs a split
    // literal.
    const Case cases[] = {
        {"Gold", U"Gold"},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", U"\u041F\u0440\u0438\u0432\u0435\u0442"},  // Привет
        {"\xE2\x82\xAC 5", U"\u20AC 5"},
        {"\xF0\x9F\x90\x9F", U"\U0001F41F"},
        {"a\xD0", U"a\uFFFD"},                 // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},         // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xFFz", U"\uFFFDz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.in), c.out) << c.in;
    }
    EXPECT_EQ(Utf8::Encode(U"\u041F\u0440\u0438\u0432\u0435\u0442"), cases[1].in);
}

TEST(Text, DrawsEnglishAndCyrillicWithTheSystemFontOrTheBuiltInOne) {
    TestWorld world;
    Canvas* canvas = UiFactory::MakeCanvas("HUD", {1280, 720}, 0.0f);
    auto missing = Font::Load("/nonexistent/NoSuchFont.ttf");
    EXPECT_TRUE(missing->isBuiltIn());
    EXPECT_TRUE(Log::Contains("Font /nonexistent/NoSuchFont.ttf cannot be read; using the built-in font"));

    Text* fallback = UiFactory::Label(&canvas->transform(), "Fallback", "Hi 42", 22, UiAnchors::Center(), {300, 40});
    // The font is replaced before the first frame, so this label is laid out with the built-in
    // glyphs from the start.
    fallback->font = missing;
    Text* english = UiFactory::Label(&canvas->transform(), "English", "Hi 42", 22, UiAnchors::Center(), {300, 40});
    Text* russian = UiFactory::Label(&canvas->transform(), "Russian", "Привет", 22, UiAnchors::Center(), {300, 40});
    world.Advance(1);
    EXPECT_EQ(fallback->screenVertices().size(), 4u * 4u);   // four visible glyphs, the space draws nothing
    EXPECT_FALSE(Font::Default()->isBuiltIn());             // DejaVu Sans is part of the system
    EXPECT_EQ(english->screenVertices().size(), 16u);
    // Six letters at four vertices each. Treating the twelve UTF-8 bytes as characters would not
    // give 24.
    EXPECT_EQ(russian->screenVertices().size(), 24u);
    for (Text* t : {fallback, english, russian}) {
        Rect e = Extent(t->screenVertices());
        // The extent covers the drawn glyph shapes rather than the line box, so the centre is only
        // near the middle of the 1280 x 720 canvas.
        EXPECT_NEAR(e.center().x, 640.0f, 3.0f) << t->text;   // middle-centre alignment
        EXPECT_NEAR(e.center().y, 360.0f, 6.0f) << t->text;
        EXPECT_GT(e.height, 10.0f);
        EXPECT_LT(e.height, 30.0f);
    }
}

TEST(Text, WrapsAlignsAndFitsBest) {
    TestWorld world;
    Canvas* canvas = UiFactory::MakeCanvas("HUD", {1280, 720}, 0.0f);
    Text* t = UiFactory::Label(&canvas->transform(), "Body", "one two three four five six seven eight nine", 20,
                               UiAnchors::BottomLeft({100, 100}), {120, 200}, Color::White(), TextAnchor::UpperLeft);
    world.Advance(1);
    // The preferred width is that of the text on one line. Being over three box widths, it needs
    // at least four lines once wrapped.
    EXPECT_GT(t->preferredWidth(), 3 * 120.0f);
    EXPECT_GE(t->lineCount(), 4);
    Rect e = Extent(t->screenVertices());
    EXPECT_GE(e.x, 100.0f);
    EXPECT_LE(e.x + e.width, 221.0f);                       // inside the width
    EXPECT_NEAR(e.y + e.height, 300.0f, 6.0f);              // hangs from the top

    t->alignment = TextAnchor::LowerRight;
    t->wrap = false;
    world.Advance(1);
    EXPECT_EQ(t->lineCount(), 1);
    e = Extent(t->screenVertices());
    EXPECT_NEAR(e.x + e.width, 220.0f, 3.0f);               // ends at the right edge, overflowing to the left

    // Wrapping is still off, so the whole text must fit 120 on one line. It took over 360 at size
    // 20, so the size has to drop to about a third, close to minSize.
    t->bestFit = true;
    t->minSize = 6;
    t->maxSize = 40;
    world.Advance(1);
    EXPECT_LT(t->resolvedFontSize(), 20);
    EXPECT_GE(t->resolvedFontSize(), 6);
    e = Extent(t->screenVertices());
    EXPECT_LE(e.width, 121.0f);
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// Coverage of a glyph's place in the atlas, to see that growing the atlas keeps it.
std::vector<uint8_t> Coverage(const Font& f, const Font::Glyph& g) {
    // Pixels are four bytes each, row by row, with alpha last. In an atlas 8 wide, the pixel at x
    // 2, y 1 has its alpha at (1 x 8 + 2) x 4 + 3 = 43.
    std::vector<uint8_t> out;
    const auto& p = f.atlas()->pixels();
    for (int y = g.y; y < g.y + g.h; ++y)
        for (int x = g.x; x < g.x + g.w; ++x) out.push_back(p[(static_cast<size_t>(y) * static_cast<size_t>(f.atlas()->width()) + static_cast<size_t>(x)) * 4 + 3]);
    return out;
}

TEST(Font, AtlasGrowsKeepingGlyphsAndStartsAfreshWhenFull) {
    TestWorld world;
    auto font = Font::Load(Font::kRegularPath);
    ASSERT_FALSE(font->isBuiltIn());
    const Font::Glyph first = font->GetGlyph(U'Ж', 48);
    const std::vector<uint8_t> before = Coverage(*font, first);
    // An empty glyph would make the later comparison of coverage pass without testing anything.
    ASSERT_GT(first.w, 0);
    const int height = font->atlas()->height();
    const uint32_t generation = font->generation();
    // Twenty-six large capitals are enough to outgrow the starting height. The generation must
    // rise with it, while glyphs already placed keep their position and pixels.
    for (char32_t c = U'A'; c <= U'Z'; ++c) font->GetGlyph(c, 140);
    EXPECT_GT(font->atlas()->height(), height);
    EXPECT_GT(font->generation(), generation);
    EXPECT_EQ(font->atlas()->pixels().size(),
              static_cast<size_t>(font->atlas()->width()) * static_cast<size_t>(font->atlas()->height()) * 4);
    // Coverage lives in alpha: the atlas is white everywhere, the first rows and the grown ones.
    const auto& px = font->atlas()->pixels();
    size_t notWhite = 0;
    for (size_t i = 0; i < px.size(); i += 4) notWhite += (px[i] != 255 || px[i + 1] != 255 || px[i + 2] != 255);
    EXPECT_EQ(notWhite, 0u);
    const Font::Glyph again = font->GetGlyph(U'Ж', 48);   // same place, same pixels
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(Coverage(*font, again), before);

    // Huge glyphs fill the largest atlas; it then starts afresh and still serves.
    for (char32_t c = U'a'; c <= U'z'; ++c) font->GetGlyph(c, 400);
    for (char32_t c = U'A'; c <= U'Z'; ++c) font->GetGlyph(c, 400);
    EXPECT_LE(font->atlas()->height(), 4096);
    // After a fresh start the glyph may land elsewhere, so only the amount of its coverage is
    // compared, not its position.
    const Font::Glyph late = font->GetGlyph(U'Ж', 48);
    EXPECT_GT(late.w, 0);
    EXPECT_EQ(Coverage(*font, late).size(), before.size());
    // The test has asked for 1 + 26 + 26 + 26 = 79 glyphs that differ in letter or size. Holding
    // fewer than 79 proves that some were dropped.
    EXPECT_LT(font->glyphCount(), 26u * 3u + 1u);   // the reset dropped earlier glyphs
}

}  // namespace
}  // namespace gw
