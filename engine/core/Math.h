#pragma once
// Gullwake math: vector types over glm and the number helpers game code uses.
//
// World coordinates: y is up; a yaw of 0 faces +z and grows clockwise seen from above
// (a yaw of 90 faces +x). Euler angles are applied z, then x, then y (roll, pitch, yaw),
// in degrees. The renderer converts to OpenGL's handedness; game code never does.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <cstdint>

namespace gw {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
using Vector3Int = glm::ivec3;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static Color FromHex(uint32_t rgba);                                  // 0xRRGGBBAA
    static Color Lerp(const Color& a, const Color& b, float t);           // clamped t
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

float Clamp(float v, float lo, float hi);            // v held within [lo, hi]
int Clamp(int v, int lo, int hi);                     // integer clamp
float Clamp01(float v);                               // v held within [0, 1]
float Lerp(float a, float b, float t);                // interpolation with t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);       // interpolation without clamping
float InverseLerp(float a, float b, float v);         // where v lies between a and b, clamped
float Repeat(float t, float length);                  // t wrapped into [0, length)
float DeltaAngle(float current, float target);        // shortest signed difference in degrees, (-180, 180]
float LerpAngle(float a, float b, float t);           // angle interpolation along the shorter arc
float MoveTowards(float current, float target, float maxDelta);       // step towards target
float MoveTowardsAngle(float current, float target, float maxDelta);  // the same along the shorter arc
float RoundHalfEven(float v);                         // nearest whole number, halves to the even one
int RoundToInt(float v);                              // RoundHalfEven as an int (held in int's range, NaN 0)
int CeilToInt(float v);                               // smallest whole number not below v (held, NaN 0)
int FloorToInt(float v);                              // largest whole number not above v (held, NaN 0)
int32_t AddSaturated(int32_t a, int32_t b);           // a + b held within the 32-bit range instead of wrapping
int32_t MulSaturated(int32_t a, int32_t b);           // a × b held within the 32-bit range instead of wrapping
float Sign(float v);                                  // 1 for v >= 0, else -1
float SmoothStep(float from, float to, float t);      // Hermite interpolation, t clamped
float PingPong(float t, float length);                // t bounced within [0, length]
bool Approximately(float a, float b);                 // equal within float precision
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);                    // critically damped follow
}  // namespace Mathf

namespace Vec {
float Distance(const Vector3& a, const Vector3& b);          // straight-line distance
float SqrDistance(const Vector3& a, const Vector3& b);       // squared distance
float HorizontalSqrDistance(const Vector3& a, const Vector3& b);  // squared, x and z only
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);   // clamped t
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 Normalized(const Vector3& v);                        // zero stays zero
float Angle(const Vector3& from, const Vector3& to);         // unsigned angle in degrees
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);  // degrees
float Yaw(const Vector3& dir);                               // heading of a direction in degrees, [0, 360)
Vector3 FromYaw(float yawDegrees);                           // unit horizontal direction of a heading
Vector3 Scale(const Vector3& a, const Vector3& b);           // component-wise product
inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Right{1, 0, 0};
}  // namespace Vec

namespace Quat {
Quaternion Identity();                                       // no rotation
Quaternion Euler(float x, float y, float z);                 // from Euler degrees in the engine order
Quaternion Euler(const Vector3& e);                          // same, as a vector
Vector3 ToEuler(const Quaternion& q);                        // Euler degrees, each in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);    // rotation about an axis
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec::Up);  // facing a direction
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);           // clamped t
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);       // angle between rotations, degrees
}  // namespace Quat

}  // namespace gw
