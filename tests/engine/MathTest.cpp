/*
 * Checks the math helpers against small tables of worked values: rounding, clamping, steps between
 * angles, and rotations built from Euler angles. Angles are in degrees, and no world is needed.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace gw;

TEST(Math, RoundHalfToEven) {
    struct Case { float in; float out; } cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}};
    for (auto c : cases) EXPECT_EQ(Mathf::RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Math, ClampAndLerp) {
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 2.0f), 10.0f);   // clamps its fraction
    EXPECT_EQ(Mathf::Lerp(0, 10, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
}

TEST(Math, AnglesAlongTheShorterArc) {
    // From 350 to 10 is +20 across the wrap, not -340. An exact half turn comes out as +180 from
    // either start, and -720 counts as 0.
    struct Case { float a, b, delta; } cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {90, 270, 180}, {0, 0, 0}, {-720, 30, 30}};
    for (auto c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta) << c.a << " -> " << c.b;
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // A step of 50 exceeds the 20 degrees left, so it stops at 10 and does not overshoot to 40.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10, 350, 5), 5);
}

TEST(Math, YawConventionAndEulerRoundTrip) {
    // A yaw of 90 faces +x; 0 faces +z.
    Vector3 f = Quat::Euler(0, 90, 0) * Vector3(0, 0, 1);
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
    // A positive pitch tips the nose down.
    Vector3 p = Quat::Euler(30, 0, 0) * Vector3(0, 0, 1);
    EXPECT_LT(p.y, 0);
    Vector3 angles[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 200, 10}};
    for (auto e : angles) {
        Vector3 back = Quat::ToEuler(Quat::Euler(e));
        Quaternion a = Quat::Euler(e), b = Quat::Euler(back);
        // Different Euler triples can give the same rotation, so the rotations are compared, not
        // the three numbers.
        EXPECT_LT(Quat::Angle(a, b), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_NEAR(Quat::ToEuler(Quat::Euler(0, 270, 0)).y, 270, 1e-3);
    EXPECT_NEAR(Vec::Yaw({1, 0, 0}), 90, 1e-4);
    EXPECT_NEAR(Vec::Yaw({0, 0, -1}), 180, 1e-4);
}
