/*
 * Maps points between world, viewport and screen, and keeps the flag for cameras that draw on
 * request. The projecting methods go through viewMatrix and projectionMatrix, while the way back
 * is worked out directly from the field of view or orthographic size, so a change to one side must
 * be matched in the other. Screen methods add only the pixel rectangle to the viewport ones.
 * Enabled cameras sit in the render registry, where main looks for them.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Input.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace gw {

void Camera::Render() { requested_ = true; }

bool Camera::TakeRenderRequest() {
    bool r = requested_;
    requested_ = false;
    return r;
}

// Only reads the request, so asking twice gives the same answer; TakeRenderRequest is what clears
// it.
bool Camera::ShouldDraw() const { return isActiveAndEnabled() && (!renderOnRequest || requested_); }

// rect divides the screen only; a target texture is filled whole. On a screen 1920 wide, rect.z =
// 0.5 gives 960.
Vector2 Camera::pixelSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    return {static_cast<float>(Screen::width()) * rect.z, static_cast<float>(Screen::height()) * rect.w};
}

Vector2 Camera::pixelOrigin() const {
    if (targetTexture) return {0.0f, 0.0f};
    return {static_cast<float>(Screen::width()) * rect.x, static_cast<float>(Screen::height()) * rect.y};
}

float Camera::aspect() const {
    Vector2 s = pixelSize();
    return s.y > 0.0f ? s.x / s.y : 1.0f;
}

Matrix4 Camera::viewMatrix() const {
    // The world is left-handed (z forward); OpenGL's eye space looks down -z. Flipping z
    // after the inverse camera transform keeps +x on the right of the picture.
    const Transform& t = transform();
    // The object's scale is left out, so a scaled parent does not distort the picture. The
    // conjugate is the inverse only while the rotation has unit length.
    Matrix4 inv = glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(Matrix4(1.0f), -t.position());
    return glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * inv;
}

Matrix4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic) {
        // Half extents: size 5 with aspect 2 shows 20 by 10 world units.
        float h = orthographicSize, w = orthographicSize * a;
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    Vector3 local = glm::conjugate(t.rotation()) * (world - t.position());  // x right, y up, z forward
    Vector4 clip = projectionMatrix() * viewMatrix() * Vector4(world, 1.0f);
    // In perspective clip.w equals the depth, so it is 0 level with the camera and negative behind
    // it, where x and y come out mirrored. Callers must check z before using them.
    float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    Vector2 s = pixelSize(), o = pixelOrigin();
    return {o.x + v.x * s.x, o.y + v.y * s.y, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
    float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f, z = vp.z;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, z};
    } else {
        // Half the view height at distance 1, about 0.577 for 60 degrees; at z = 10 the top edge
        // (vp.y = 1) lies 5.77 above the axis.
        float th = std::tan(glm::radians(fieldOfView) * 0.5f);
        local = {nx * th * aspect() * z, ny * th * z, z};
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector2 s = pixelSize(), o = pixelOrigin();
    Vector3 vp{s.x > 0 ? (screen.x - o.x) / s.x : 0.0f, s.y > 0 ? (screen.y - o.y) / s.y : 0.0f, screen.z};
    return ViewportToWorldPoint(vp);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Vector3 nearP = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    Ray r;
    r.origin = nearP;
    if (orthographic) {
        r.direction = transform().forward();
    } else {
        // Perspective rays fan out from the camera's position through the near plane point, which
        // needs nearClipPlane above 0: at 0 both points coincide and leave no direction.
        r.direction = Vec::Normalized(nearP - transform().position());
    }
    return r;
}

Camera* Camera::main() {
    auto& cams = RenderRegistry::Get().cameras.items;
    // With several tagged cameras the first in the registry's list wins.
    for (Camera* c : cams)
        if (c->gameObject().tag == "MainCamera") return c;
    return cams.empty() ? nullptr : cams.front();
}

void Camera::OnEnable() { RenderRegistry::Get().cameras.Add(this); }
void Camera::OnDisable() { RenderRegistry::Get().cameras.Remove(this); }

}  // namespace gw
