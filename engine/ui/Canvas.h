#pragma once
// Canvas: the root of one screen layer of the interface, drawn over the 3D view.
//
// A root canvas covers the whole screen. With ScaleWithScreenSize its canvas units follow
// a reference resolution: the scale is 2^lerp(log2(w / refW), log2(h / refH), match), so
// match 0 keeps the width in proportion and 1 keeps the height. Each frame, before the
// cameras render, it lays out its tree, lets each graphic rebuild its triangles if it
// changed, and rebuilds its draw list only when some graphic or the drawing order changed.
// Drawing order is hierarchy order: later siblings are drawn later, on top. Canvases are
// ordered by sortingOrder. A canvas below another canvas draws on its own (give it a
// higher sortingOrder to put it on top).
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace gw {

class Graphic;
class Scene;

class Canvas : public Component {
public:
    Canvas() : Component(UiRole::Canvas) {}
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280.0f, 720.0f};   // canvas units of a screen of this size
    float matchWidthOrHeight = 0.0f;                // 0 follows the width, 1 the height
    float constantScaleFactor = 1.0f;               // pixels per unit with ConstantPixelSize
    int sortingOrder = 0;                           // higher draws later, on top, and is hit first

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeRender() override;                 // build and submit the draw list

    bool isRootCanvas() const;                      // no enabled canvas above it
    float scaleFactor() const;                      // screen pixels per canvas unit
    Canvas* rootCanvas();                           // the topmost canvas above or this one
    RectTransform& rectTransform() const;

    void LayoutRoot();                              // root canvas: cover the screen at the current scale
    void UpdateLayout();                            // lay out the tree and list the graphics in drawing order
    const UiDrawList& BuildDrawList();              // UpdateLayout, refresh graphics, rebuild the list if needed
    const UiDrawList& drawList() const { return list_; }
    int drawListBuilds() const { return builds_; }  // times the list was rebuilt (for tests and tools)

    // The topmost raycast target under a screen point, after UpdateLayout; may be null.
    GameObject* Raycast(Vector2 screenPoint) const;

    static std::vector<Canvas*> SceneCanvases(Scene& scene);   // enabled canvases, in the order they were enabled

private:
    struct Entry {
        Graphic* graphic;
        float alpha;       // product of the canvas groups above
        bool blocks;       // every group above blocks raycasts
        bool clipped;
        Rect clip;         // screen rectangle of the masks above, when clipped
    };
    struct Ctx {
        float alpha = 1.0f;
        bool blocks = true;
        bool clipped = false;
        Rect clip{};
    };
    void Walk(Transform& t, RectTransform* parentRt, Ctx ctx, bool top);

    std::vector<Entry> entries_;
    std::vector<std::pair<const Graphic*, Vector4>> lastOrder_;
    struct Run {                        // a command being gathered (BuildDrawList)
        const Texture* texture;
        bool alphaTexture;
        Vector4 clip;
        Vector2 lo, hi;                 // screen bounds of what it holds
        std::vector<uint32_t> indices;
    };
    std::vector<Run> runs_;
    UiDrawList list_;
    int builds_ = 0;
};

}  // namespace gw
