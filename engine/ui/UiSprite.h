#pragma once
// UiSprite: a picture for interface images: a texture, the part of it to show and an
// optional nine-slice border that keeps corners unstretched.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace gw {

struct UiSprite {
    std::shared_ptr<Texture> texture;      // may be null: the image is a plain colour
    Vector4 uv{0.0f, 0.0f, 1.0f, 1.0f};    // u0, v0, u1, v1 of the shown part, (0,0) bottom-left
    Vector4 border{0.0f};                  // left, bottom, right, top in texture pixels, for sliced images
    float pixelsPerUnit = 1.0f;            // texture pixels per canvas unit, for the border

    Vector2 size() const {                 // the shown part in texture pixels (0 without a texture)
        if (!texture) return {0.0f, 0.0f};
        return {(uv.z - uv.x) * static_cast<float>(texture->width()), (uv.w - uv.y) * static_cast<float>(texture->height())};
    }
    bool operator==(const UiSprite& o) const {
        return texture == o.texture && uv == o.uv && border == o.border && pixelsPerUnit == o.pixelsPerUnit;
    }
};

}  // namespace gw
