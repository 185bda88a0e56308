/*
 * Computes number, vector and rotation helpers from their arguments alone, with no stored state.
 * The vector and rotation functions build on the scalar ones, which supply the clamping and the
 * degree conversion. SmoothDamp is the one that carries something between calls, in a velocity the
 * caller owns. Several functions test for tiny lengths or clamp rounding errors before a division
 * or an inverse sine or cosine, which could otherwise give NaN.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gw {

Color Color::FromHex(uint32_t rgba) {
    // Red sits in the top byte and alpha in the lowest: 0xFF8000FF gives r 1, g 128/255 (about
    // 0.502), b 0 and a 1.
    return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
            (rgba & 0xFF) / 255.0f};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace Mathf {
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Floor rather than truncation brings negatives into range: -30 over 360 gives -30 + 360 = 330.
// The clamp catches results that rounding pushes just past an end.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // From 350 to 10 the wrapped difference is 20 and stays; from 10 to 350 it is 340 and becomes
    // -20, the shorter way round.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target within one step prevents overshoot. A negative maxDelta never passes
    // this test and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // The result is not wrapped: from 358 towards 10 by 5, d is 12 and the step gives 363.
    return MoveTowards(current, current + d, maxDelta);
}

float RoundHalfEven(float v) { return std::nearbyint(v); }  // the default FE_TONEAREST mode rounds halves to even
namespace {
// A whole float as an int: beyond the int range the cast would be undefined, so it holds at the ends.
int ToIntHeld(float whole) {
    // NaN fails both comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(whole)) return 0;
    // The largest int has no exact float, so the test is against 2^31 with >=. The lowest int,
    // -2^31, is exact and valid, hence the strict < below.
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
}  // namespace
int RoundToInt(float v) { return ToIntHeld(RoundHalfEven(v)); }
int CeilToInt(float v) { return ToIntHeld(std::ceil(v)); }
int FloorToInt(float v) { return ToIntHeld(std::floor(v)); }
int32_t AddSaturated(int32_t a, int32_t b) {
    const int64_t s = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}
int32_t MulSaturated(int32_t a, int32_t b) {
    // The product of two 32-bit values always fits in 64 bits, so it can be compared with the
    // limits before narrowing.
    const int64_t s = static_cast<int64_t>(a) * static_cast<int64_t>(b);
    if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float PingPong(float t, float length) {
    // One full period goes up and back, so it is twice the length: t 7 with length 5 stays 7, then
    // 5 - |7 - 5| = 3.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 around 1000, and never falls
    // below 1e-6, so values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // The working target moves to match the limited change, which caps the speed; original keeps
    // the real one for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Both sides agree when the step has reached or passed the real target from the side it
    // started on; it then stops there, so it cannot swing past.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = (out - original) / deltaTime;
    }
    return out;
}
}  // namespace Mathf

namespace Vec {
float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
float SqrDistance(const Vector3& a, const Vector3& b) {
    Vector3 d = a - b;
    return glm::dot(d, d);
}
float HorizontalSqrDistance(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // With a negative maxDelta the first test misses a zero distance, and the division below would
    // give NaN.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float len2 = glm::dot(v, v);
    if (len2 > maxLength * maxLength) return v / std::sqrt(len2) * maxLength;
    return v;
}
Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0.0f);
}
float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN.
    float dot = Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    Vector3 c = glm::cross(from, to);
    // Turning from +z to +x has its cross product along +y, so about +y the angle is +90. A cross
    // product at right angles to the axis counts as positive.
    float sign = glm::dot(axis, c) < 0.0f ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}
float Yaw(const Vector3& dir) {
    // x comes before z so that +z reads as 0 and +x as 90; -x gives -90, returned as 270.
    float deg = std::atan2(dir.x, dir.z) * Mathf::Rad2Deg;
    return deg < 0.0f ? deg + 360.0f : deg;
}
Vector3 FromYaw(float yawDegrees) {
    float r = yawDegrees * Mathf::Deg2Rad;
    return {std::sin(r), 0.0f, std::cos(r)};
}
Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
}  // namespace Vec

namespace Quat {
Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

Quaternion Euler(float x, float y, float z) {
    // Roll about z first, then pitch about x, then yaw about y.
    Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}
Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // Values a hair under a full turn, such as a tiny negative angle after the addition, read as 0
    // instead of nearly 360.
    if (r >= 359.9995f) r = 0.0f;
    return r;
}

Vector3 ToEuler(const Quaternion& qIn) {
    // Inverse of Euler(): R = Ry * Rx * Rz. From the rotation matrix m (column major m[col][row]):
    // m[2][1] = -sin(x); m[2][0] = cos(x) sin(y); m[2][2] = cos(x) cos(y);
    // m[0][1] = cos(x) sin(z); m[1][1] = cos(x) cos(z).
    Quaternion q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    // asin yields only -90 to 90, so a steeper pitch returns as another triple for the same
    // rotation: Euler(120, 0, 0) reads back as (60, 180, 180).
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // At a pitch of 90 only yaw minus roll matters: Euler(90, 50, 20) comes back as (90, 30,
        // 0), the same rotation.
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec::Normalized(axis));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vec::Normalized(forward);
    if (glm::dot(f, f) < 1e-10f) return Identity();
    Vector3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-10f) r = glm::cross(Vector3(1, 0, 0), f);  // looking straight up or down
    if (glm::dot(r, r) < 1e-10f) r = Vector3(1, 0, 0);
    r = glm::normalize(r);
    // Up is rebuilt from the other two axes, so the up passed in need not be perpendicular to
    // forward.
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

float Angle(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    float d = std::fabs(glm::dot(a, b));
    d = std::min(d, 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle reports 0 below roughly 0.16 degrees, so this snaps to the target and also avoids
    // dividing by zero.
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}
}  // namespace Quat

}  // namespace gw
