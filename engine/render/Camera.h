#pragma once
// Camera: a view of the scene, perspective or orthographic, looking along its
// transform's forward. Cameras draw in order of depth (lowest first), each only the
// layers in its culling mask, onto the screen or into a target texture. Projections
// work headless exactly as in the window (the screen is Screen::width x height).
//
// Screen points are pixels from the bottom-left corner; viewport points run 0..1 over
// the camera's rectangle. The z of a projected point is its distance in front of the
// camera along its forward, in world units.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

namespace gw {

class Texture;

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    // --- settings ---
    bool orthographic = false;
    float orthographicSize = 5.0f;           // half the view height in world units
    float fieldOfView = 60.0f;               // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;                      // drawing order, lowest first
    uint32_t cullingMask = 0xFFFFFFFFu;      // bit per layer drawn
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.55f, 0.75f, 0.9f, 1.0f};
    Vector4 rect{0.0f, 0.0f, 1.0f, 1.0f};   // x, y, width, height of the screen, 0..1
    std::shared_ptr<Texture> targetTexture;  // null draws to the screen
    bool targetDepth = true;                 // the target gets a depth buffer (a flat picture drawn from above needs none)
    bool renderOnRequest = false;            // draw only after Render() is called

    // --- drawing on request ---
    void Render();                           // draw once at the next frame's render step
    bool TakeRenderRequest();                // backend: whether to draw now, clearing the request
    bool ShouldDraw() const;                 // enabled and not waiting for a request

    // --- projection ---
    Vector2 pixelSize() const;               // size of the picture in pixels
    Vector2 pixelOrigin() const;             // bottom-left of the picture on the screen
    float aspect() const;                    // width / height
    Matrix4 viewMatrix() const;              // world to OpenGL eye space (z flipped)
    Matrix4 projectionMatrix() const;        // OpenGL clip space
    Vector3 WorldToViewportPoint(const Vector3& world) const;    // 0..1 over the rectangle, z = depth
    Vector3 WorldToScreenPoint(const Vector3& world) const;      // pixels, z = depth
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const; // z = depth in front of the camera
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;     // z = depth in front of the camera
    Ray ScreenPointToRay(const Vector2& screen) const;           // from the near plane into the scene
    bool DrawsLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }

    static Camera* main();                   // the enabled camera tagged "MainCamera", else the first one; may be null

    void OnEnable() override;
    void OnDisable() override;

private:
    bool requested_ = false;
};

}  // namespace gw
