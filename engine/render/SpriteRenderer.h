#pragma once
// SpriteRenderer: a textured quad in the world, facing the camera (health bars above
// ships, markers) or lying flat in its object's x-z plane (marks on the water). Sizes
// are world units, scaled by the object's scale.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Texture;

class SpriteRenderer : public Component {
public:
    enum class Facing { Camera, Flat };
    std::shared_ptr<Texture> texture;        // may be null (a plain coloured quad)
    Color color = Color::White();
    Vector2 size{1.0f, 1.0f};                // world units
    Vector2 pivot{0.5f, 0.5f};               // the point of the quad at the object, 0..1
    Vector4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // part of the texture shown: x, y, width, height
    Facing facing = Facing::Camera;
    int sortingOrder = 0;                    // higher draws later (on top) among sprites
    bool visible = true;

    // The four world corners (bottom-left, top-left, top-right, bottom-right) for a camera
    // whose right and up directions are given.
    void Corners(const Vector3& camRight, const Vector3& camUp, Vector3 out[4]) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename T>
    friend struct LiveList;
    int registrySlot_ = -1;     // place in RenderRegistry's sprites
};

}  // namespace gw
