// Pictures and sounds made when first wanted, or by the idle work a few frames later.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/IdleWork.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

TEST(IdleWork, ALazyPictureIsPaintedOnceWhenFirstWantedOrByTheIdleWork) {
    TestWorld world;
    int paints = 0;
    auto paint = [&paints](Texture& t) {
        ++paints;
        t.SetPixel(1, 0, 10, 20, 30, 40);
    };
    // Wanted at once: painted then, and the idle work later finds nothing to do.
    auto a = Texture::CreateLazy(4, 2, "a", paint);
    EXPECT_EQ(a->width(), 4);
    EXPECT_FALSE(a->painted());
    const uint64_t v = a->version();
    EXPECT_EQ(a->pixels()[4], 10);                  // pixel (1, 0), red
    EXPECT_EQ(a->pixels().size(), 4u * 2u * 4u);
    EXPECT_GT(a->version(), v);                     // the backend uploads the painted picture
    // Headless, nothing will draw it: it stays unpainted (no pixels held) until read.
    auto unseen = Texture::CreateLazy(2, 2, "unseen", paint);
    world.Advance(3);
    EXPECT_FALSE(unseen->painted());
    EXPECT_EQ(paints, 1);
    // With a window, never asked for: the idle work paints it, one piece a frame, after the
    // frame it was made.
    GpuReleaseQueue::Enable();                      // what the window's renderer does at start
    auto b = Texture::CreateLazy(2, 2, "b", paint);
    auto gone = Texture::CreateLazy(2, 2, "gone", paint);
    gone.reset();                                   // dropped before its turn: nothing is painted
    world.Advance(3);
    EXPECT_TRUE(b->painted());
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(IdleWork::Pending(), 0u);
    EXPECT_EQ(unseen->pixels()[4], 10);             // still painted when read at last
    EXPECT_EQ(paints, 3);
}

TEST(IdleWork, ALazyMeshWaitsHeadlessAndIsMadeByTheIdleWorkWithAWindow) {
    TestWorld world;
    int builds = 0;
    auto build = [&builds](Mesh& m) {
        ++builds;
        m.AddFlatTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, Color::White());
    };
    auto unseen = Mesh::CreateLazy("unseen", build);
    world.Advance(3);
    EXPECT_FALSE(unseen->built());                  // headless: nothing draws it
    GpuReleaseQueue::Enable();
    auto drawn = Mesh::CreateLazy("drawn", build);
    auto gone = Mesh::CreateLazy("gone", build);
    gone.reset();                                   // dropped before its turn: nothing is made
    world.Advance(3);
    EXPECT_TRUE(drawn->built());
    EXPECT_EQ(drawn->vertexCount(), 3u);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(IdleWork::Pending(), 0u);
}

// Once the GPU holds a lazy picture its pixels may go: they come back, the same, when read;
// a picture changed after painting, or one that was never lazy, keeps them. The idle work
// leaves alone a picture already on the GPU (drawn, or a render target).
TEST(IdleWork, APictureOnTheGpuDropsItsPixelsOnlyWhenItCanBePaintedAgainAsItWas) {
    TestWorld world;
    GpuReleaseQueue::Enable();
    int paints = 0;
    auto paint = [&paints](Texture& t) {
        ++paints;
        t.SetPixel(1, 0, 10, 20, 30, 40);
    };
    auto lazy = Texture::CreateLazy(4, 2, "lazy", paint);
    EXPECT_FALSE(lazy->DropPixels());               // not painted yet: nothing to drop
    EXPECT_EQ(lazy->pixels()[4], 10);
    lazy->gpuHandle = 5;                            // what the backend's upload leaves
    const uint64_t uploaded = lazy->version();
    EXPECT_TRUE(lazy->DropPixels());
    EXPECT_FALSE(lazy->painted());
    EXPECT_EQ(lazy->version(), uploaded);           // the GPU copy is still the picture
    world.Advance(3);                               // its idle piece ran after the drop: no paint
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(lazy->pixels()[4], 10);               // read again: painted again, the same
    EXPECT_EQ(lazy->pixels().size(), 4u * 2u * 4u);
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(lazy->version(), uploaded);           // nothing new to send to the GPU
    EXPECT_TRUE(lazy->DropPixels());                // and it may go again
    EXPECT_EQ(lazy->pixels()[4], 10);
    EXPECT_EQ(paints, 3);

    lazy->pixels()[0] = 99;                         // changed since painting: kept
    lazy->MarkDirty();
    EXPECT_FALSE(lazy->DropPixels());
    EXPECT_EQ(lazy->pixels()[0], 99);

    auto plain = Texture::Create(2, 2, "plain");    // written by hand, nothing to paint it again
    plain->SetPixel(0, 0, 1, 2, 3, 4);
    EXPECT_FALSE(plain->DropPixels());
    EXPECT_EQ(plain->pixels()[0], 1);

    auto target = Texture::CreateLazy(2, 2, "target", paint);
    target->gpuHandle = 7;                          // made a render target before its idle turn
    world.Advance(3);
    EXPECT_FALSE(target->painted());
    EXPECT_EQ(paints, 3);
    lazy->gpuHandle = target->gpuHandle = 0;        // (no backend here to free them)
}

TEST(IdleWork, ADeferredSoundKnowsItsLengthWhenAskedAndIsMadeOnce) {
    TestWorld world;
    int makes = 0;
    auto make = [&makes] {
        ++makes;
        return std::vector<float>(22050, 2.0f);     // half a second, too loud
    };
    auto clip = AudioClip::Deferred("tone", make, 1, 44100);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);          // made to answer
    EXPECT_NEAR(clip->sample(0), 1.0f, 1e-4f);      // clamped as every clip is
    world.Advance(2);
    EXPECT_EQ(makes, 1);
    auto later = AudioClip::Deferred("tone", make, 1, 44100);
    world.Advance(2);                               // made by the idle work
    EXPECT_EQ(makes, 2);
    EXPECT_EQ(later->frames(), 22050);
}

}  // namespace
}  // namespace gw
