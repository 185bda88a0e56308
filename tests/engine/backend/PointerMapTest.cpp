#include <gtest/gtest.h>

#include "engine/backend/PointerMap.h"

namespace gw {
namespace {

TEST(PointerMap, WindowPointsBecomeBottomLeftDrawablePixels) {
    struct Case {
        int winW, winH, drawW, drawH;
        Vector2 in, out;
    } cases[] = {
        {1280, 720, 1280, 720, {0, 0}, {0, 720}},          // top-left corner
        {1280, 720, 1280, 720, {100, 700}, {100, 20}},
        {1280, 720, 2560, 1440, {100, 700}, {200, 40}},     // high-DPI: twice the pixels
        {800, 600, 800, 600, {800, 600}, {800, 0}},         // bottom-right corner
    };
    for (const auto& c : cases) {
        PointerMap m;
        m.SetSizes(c.winW, c.winH, c.drawW, c.drawH);
        Vector2 p = m.FromWindow(c.in.x, c.in.y);
        EXPECT_FLOAT_EQ(p.x, c.out.x);
        EXPECT_FLOAT_EQ(p.y, c.out.y);
    }
    PointerMap m;
    m.SetSizes(1280, 720, 2560, 1440);
    Vector2 t = m.FromNormalized(0.25f, 0.25f);   // touches come as 0..1 from the top-left
    EXPECT_FLOAT_EQ(t.x, 640.0f);
    EXPECT_FLOAT_EQ(t.y, 1080.0f);
}

TEST(PointerMap, TouchesTakeTheLowestFreeFingerFromOne) {
    PointerMap m;
    EXPECT_EQ(m.FingerDown(900), 1);
    EXPECT_EQ(m.FingerDown(901), 2);
    EXPECT_EQ(m.FingerDown(900), 1);    // a repeated down keeps its number
    EXPECT_EQ(m.Finger(777), -1);       // moves of an unknown touch are dropped
    m.FingerUp(900);
    EXPECT_EQ(m.Finger(900), -1);
    EXPECT_EQ(m.FingerDown(902), 1);    // the lifted number comes back
    EXPECT_EQ(m.FingerDown(903), 3);
    EXPECT_EQ(m.fingersDown(), 3u);
}

}  // namespace
}  // namespace gw
