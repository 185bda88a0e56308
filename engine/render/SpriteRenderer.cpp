/*
 * Works out where a sprite's quad lies in the world, and keeps the sprite in the render registry
 * from OnEnable to OnDisable.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Transform.h"

namespace gw {

void SpriteRenderer::Corners(const Vector3& camRight, const Vector3& camUp, Vector3 out[4]) const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    Vector3 right, up;
    if (facing == Facing::Camera) {
        right = camRight * (size.x * s.x);
        up = camUp * (size.y * s.y);
    } else {
        right = t.TransformDirection(Vec::Right) * (size.x * s.x);
        // Flat, the quad's height runs along the object's forward axis, hence the z scale.
        up = t.TransformDirection(Vec::Forward) * (size.y * s.z);
    }
    // Pivot 0, 0 puts the bottom-left corner at the object.
    Vector3 o = t.position() - right * pivot.x - up * pivot.y;
    out[0] = o;
    out[1] = o + up;
    out[2] = o + up + right;
    out[3] = o + right;
}

void SpriteRenderer::OnEnable() { RenderRegistry::Get().sprites.Add(this, registrySlot_); }
void SpriteRenderer::OnDisable() { RenderRegistry::Get().sprites.Remove(this, registrySlot_); }

}  // namespace gw
