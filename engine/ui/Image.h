#pragma once
// Image: a sprite or a plain colour over the element's rectangle, drawn simple (stretched),
// sliced (nine-slice corners kept) or filled (a bar or a clock face by fillAmount).
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    enum Origin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    UiSprite sprite;                          // no texture: a plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;                  // 0..1 of the rectangle (or of the turn) shown
    int fillOrigin = 0;                       // where the fill starts, see above
    bool fillClockwise = true;                // radial fill direction
    bool fillCenter = true;                   // sliced: draw the middle part
    bool preserveAspect = false;              // simple: keep the sprite's proportions inside the rectangle

    const Texture* mainTexture() const override { return sprite.texture.get(); }
    void SetNativeSize();                     // size the rectangle to the sprite's pixels

protected:
    void OnPopulateMesh(UiMesh& mesh, const Rect& rect, float canvasScale) override;
    bool ContentChanged() override;

private:
    void Simple(UiMesh& m, Rect r) const;
    void Sliced(UiMesh& m, const Rect& r) const;
    void Filled(UiMesh& m, const Rect& r) const;
    void Radial(UiMesh& m, const Rect& r, float amount) const;
    Vector2 UvAt(const Rect& r, Vector2 p) const;   // the sprite's uv at a point of the rectangle

    struct State {
        UiSprite sprite;
        Type type;
        FillMethod fillMethod;
        float fillAmount;
        int fillOrigin;
        bool fillClockwise, fillCenter, preserveAspect;
        bool operator==(const State&) const = default;
    };
    State last_{};
};

}  // namespace gw
