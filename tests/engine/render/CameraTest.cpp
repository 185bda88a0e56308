/*
 * Checks how a camera maps between world, screen and viewport points, how the main camera is
 * chosen, and when a camera on request may draw. The geometric tests set the screen size before
 * projecting, because the expected pixels follow from it. Cameras are made by one helper inside a
 * TestWorld, and loops destroy theirs before making the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Compares each axis on its own, so a failure shows which one is off.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Takes yaw before pitch, but the Euler call wants pitch first. The roll stays 0.
Camera* MakeCamera(const Vector3& pos, float yaw, float pitch = 0.0f, bool ortho = false) {
    auto* go = GameObject::Create("Cam");
    go->transform().SetPosition(pos);
    go->transform().SetRotation(Quat::Euler(pitch, yaw, 0.0f));
    return go->AddComponent<Camera>([&](Camera& c) { c.orthographic = ortho; });
}

TEST(Camera, KeepsTheWorldsRightOnTheRightOfThePicture) {
    TestWorld world;
    Screen::SetSize(1280, 720);
    struct Case {
        float yaw;
        Vector3 right, up;   // points that must land right of and above the centre
    } cases[] = {
        {0.0f, {1, 0, 10}, {0, 1, 10}},      // looking along +z: +x is right
        {90.0f, {10, 0, -1}, {10, 1, 0}},    // looking along +x: -z is right
        {180.0f, {-1, 0, -10}, {0, 1, -10}},
    };
    for (const auto& c : cases) {
        Camera* cam = MakeCamera({0, 0, 0}, c.yaw);
        Vector3 r = cam->WorldToScreenPoint(c.right);
        Vector3 u = cam->WorldToScreenPoint(c.up);
        // The centre of a 1280 by 720 screen is (640, 360), and screen y grows upwards.
        EXPECT_GT(r.x, 640.0f) << "yaw " << c.yaw;
        EXPECT_NEAR(r.y, 360.0f, 1e-2f) << "yaw " << c.yaw;
        EXPECT_GT(u.y, 360.0f) << "yaw " << c.yaw;
        EXPECT_NEAR(r.z, 10.0f, 1e-3f) << "depth is the distance along forward";
        DestroyImmediate(&cam->gameObject());
    }
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    TestWorld world;
    Screen::SetSize(1280, 720);
    // Both projections must invert: perspective scales with depth, orthographic does not.
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera({3, 20, -15}, 30.0f, 40.0f, ortho);
        cam->orthographicSize = 12.0f;
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{5, 1, 8}, Vector3{-7, 0, 3}}) {
            Vector3 s = cam->WorldToScreenPoint(p);
            // The z of a screen point carries the depth, and without it the way back to the world
            // would be ambiguous.
            ExpectNear(cam->ScreenToWorldPoint(s), p);
            Vector3 v = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToWorldPoint(v), p);
            // The ray gets only the pixel, no depth. Its direction must have length 1 to match the
            // normalized vector to the point.
            Ray ray = cam->ScreenPointToRay({s.x, s.y});
            Vector3 toP = p - ray.origin;
            ExpectNear(Vec::Normalized(toP), ray.direction);   // the ray through a point's pixel hits it
        }
        DestroyImmediate(&cam->gameObject());
    }
}

TEST(Camera, OrthographicSizeIsHalfTheViewHeight) {
    TestWorld world;
    Screen::SetSize(800, 400);
    Camera* cam = MakeCamera({0, 0, -10}, 0.0f, 0.0f, true);
    cam->orthographicSize = 5.0f;
    // With size 5 the top edge is at y = 5, which is 1 in the viewport. The depth is 10 because
    // the camera stands at z = -10.
    ExpectNear(cam->WorldToViewportPoint({0, 5, 0}), {0.5f, 1.0f, 10.0f});
    ExpectNear(cam->WorldToViewportPoint({10, -5, 0}), {1.0f, 0.0f, 10.0f});   // aspect 2: half width 10
    cam->rect = {0.5f, 0.0f, 0.5f, 1.0f};                                         // right half of the screen
    // The view now spans pixels 400 to 800, so its centre is at 600.
    Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 600.0f, 1e-2f);
}

TEST(Camera, MainPrefersTheTaggedCameraAndForgetsDestroyedOnes) {
    TestWorld world;
    Camera* a = MakeCamera({0, 0, 0}, 0);
    Camera* b = MakeCamera({0, 0, 0}, 0);
    // With no camera tagged, the first one made is chosen.
    EXPECT_EQ(Camera::main(), a);
    // The tag is read when main is asked for, so setting it later still counts.
    b->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), b);
    DestroyImmediate(&b->gameObject());
    EXPECT_EQ(Camera::main(), a);
    // A disabled camera leaves the registry, so main has nothing left to return.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(RenderRegistry::Get().cameras.items.empty());
}

TEST(Camera, RenderOnRequestDrawsOnlyOncePerRequest) {
    TestWorld world;
    Camera* cam = MakeCamera({0, 0, 0}, 0);
    EXPECT_TRUE(cam->ShouldDraw());
    cam->renderOnRequest = true;
    EXPECT_FALSE(cam->ShouldDraw());
    // Render only notes a request here. The request stays open until TakeRenderRequest takes it,
    // after which the camera is idle again.
    cam->Render();
    EXPECT_TRUE(cam->ShouldDraw());
    EXPECT_TRUE(cam->TakeRenderRequest());
    EXPECT_FALSE(cam->ShouldDraw());
}

}  // namespace
}  // namespace gw
