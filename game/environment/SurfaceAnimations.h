#pragma once
// Surface animations: small components that move a material's texture so water, foam and
// clouds look alive without touching a mesh. Each works on the material of the renderer on
// its object (its own copy, so shared materials elsewhere stay still).
//
//   WaterAnim                      "_MainTex" offset scrolls along u, v or both, wrapping at 1
//   ScrollMaterialOffset           "_ScrollValueX/Y" follow the object's x and z (a layer that
//                                  travels with the camera keeps its texture put) and drift
//   ScrollMaterialOffsetRawImage   an interface image's picture drifts (colour set once)
//   SlideTextureOffset             "_MainTex" offset = speed x time
//   SlideTextureOffsetPos          the same plus the object's x and z times a multiplier
//   IslandCoastTexture             foam frames of an atlas (columns x rows) stepped on real time
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class Image;
class Material;
class MeshRenderer;

class WaterAnim : public Component {
public:
    float scrollSpeed = 0.5f;   // texture units per second of game time
    bool u = false, v = false;  // which way; neither: both
    void Update() override;
};

class ScrollMaterialOffset : public Component {
public:
    Color color = Color::White();
    Vector2 positionScale{0.0f};   // texture units per world unit of x and z
    Vector2 speed{0.0f};           // texture units per second
    void Start() override;         // the colour, once
    void Update() override;
};

class ScrollMaterialOffsetRawImage : public Component {
public:
    Color color = Color::White();
    Vector2 speed{0.0f};           // texture units per second of real time (it drifts in the pause too)
    void Awake() override;         // its own copy of the picture, and the colour
    void Update() override;

private:
    UiSprite base_;
    bool hasBase_ = false;
};

class SlideTextureOffset : public Component {
public:
    Vector2 scroll_speed{1.0f, 1.0f};
    void SetSpeedX(float x) { scroll_speed.x = x; }
    void SetSpeedY(float y) { scroll_speed.y = y; }
    void Update() override;
};

class SlideTextureOffsetPos : public Component {
public:
    Vector2 scroll_speed{1.0f, 1.0f};
    Vector2 scroll_multiplier{0.0f, 0.0f};
    void Update() override;
};

class IslandCoastTexture : public Component {
public:
    Vector2 cellsCount{10.0f, 12.0f};                 // columns and rows of the foam atlas
    Vector2 cellsScale{0.1f, 1.0f / 12.0f};          // the texture scale: one cell
    float foamSpeed = 0.1f;                           // seconds per frame (real time)
    int frame = 0;
    float time = 0.0f;
    int totalFrames = 0;
    Vector2 offset{0.0f, 0.0f};                       // offset.y picks the row
    void Awake() override;
    void Update() override;

private:
    void SetTexture();
};

// The material a surface animation works on: the renderer's own copy, or null.
Material* SurfaceMaterial(Component& c);

}  // namespace gw
