/*
 * Moves textures by computing an offset from a clock, and from the object's position in two of the
 * components. Because the offset is worked out afresh instead of being added up, a skipped frame
 * causes no drift; the foam atlas is the exception, as it counts frames with its own timer. The
 * mesh components reach their material through SurfaceMaterial and do nothing without a renderer.
 */
#include "game/environment/SurfaceAnimations.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace gw {

Material* SurfaceMaterial(Component& c) {
    MeshRenderer* r = c.GetComponent<MeshRenderer>();
    return r ? &r->OwnMaterial() : nullptr;
}

void WaterAnim::Update() {
    Material* m = SurfaceMaterial(*this);
    if (!m) return;
    // Keeps the whole turns out of the offset: 2.7 s at speed 0.5 gives 1.35, which becomes 0.35.
    float o = std::fmod(Time::time() * scrollSpeed, 1.0f);
    m->SetTextureOffset("_MainTex", u ? Vector2(o, 0.0f) : v ? Vector2(0.0f, o) : Vector2(o, o));
}

void ScrollMaterialOffset::Start() {
    if (Material* m = SurfaceMaterial(*this)) m->color = color;
}

void ScrollMaterialOffset::Update() {
    Material* m = SurfaceMaterial(*this);
    if (!m) return;
    Vector3 p = transform().position();
    float t = Time::timeSinceLevelLoad();
    m->SetFloat("_ScrollValueX", p.x * positionScale.x + speed.x * t);
    m->SetFloat("_ScrollValueY", p.z * positionScale.y + speed.y * t);
}

void ScrollMaterialOffsetRawImage::Awake() {
    if (Image* img = GetComponent<Image>()) {
        img->color = color;
        base_ = img->sprite;
        hasBase_ = true;
    }
}

void ScrollMaterialOffsetRawImage::Update() {
    Image* img = GetComponent<Image>();
    if (!img || !hasBase_) return;
    float t = static_cast<float>(Time::realtimeSinceStartupD());
    Vector2 o(std::fmod(speed.x * t, 1.0f), std::fmod(speed.y * t, 1.0f));
    // Starts from the picture saved in Awake; adding to the current sprite would pile one frame's
    // offset on the next.
    UiSprite s = base_;
    s.uv = base_.uv + Vector4(o.x, o.y, o.x, o.y);   // the texture repeats, so the picture wraps
    img->sprite = s;
}

void SlideTextureOffset::Update() {
    if (Material* m = SurfaceMaterial(*this)) m->SetTextureOffset("_MainTex", scroll_speed * Time::timeSinceLevelLoad());
}

void SlideTextureOffsetPos::Update() {
    Material* m = SurfaceMaterial(*this);
    if (!m) return;
    Vector3 p = transform().position();
    m->SetTextureOffset("_MainTex", scroll_speed * Time::timeSinceLevelLoad() + Vector2(p.x, p.z) * scroll_multiplier);
}

void IslandCoastTexture::Awake() {
    // At least 1, because Update takes the frame modulo this count; 10 by 12 cells give 120.
    totalFrames = std::max(1, static_cast<int>(cellsCount.x) * static_cast<int>(cellsCount.y));
    SetTexture();
}

void IslandCoastTexture::SetTexture() {
    Material* m = SurfaceMaterial(*this);
    if (!m) return;
    // The frame moves the offset along the columns, so frame 3 of 10 gives 0.3, while the row
    // comes from offset.y alone.
    m->SetTextureOffset("_MainTex", Vector2(static_cast<float>(frame) / cellsCount.x, offset.y));
    m->SetTextureScale("_MainTex", cellsScale);
}

void IslandCoastTexture::Update() {
    time += Time::unscaledDeltaTime();
    if (time <= foamSpeed) return;
    frame = (frame + 1) % totalFrames;
    // The surplus over foamSpeed is dropped, so a long frame still advances the foam by a single
    // cell.
    time = 0.0f;
    SetTexture();
}

}  // namespace gw
