#pragma once
// Graphic: the base of everything an interface canvas draws (Image, Text).
//
// Each graphic keeps its own triangles in screen pixels and rebuilds them only when its
// look, its rectangle, its place on screen or its group alpha changed since the last
// build; the canvas then concatenates the graphics' triangles into its draw list. A HUD
// whose values do not change costs a comparison per element per frame.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace gw {

class Texture;

// Triangles of one graphic in its local rectangle's coordinates, before they go to screen.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddQuad(Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi, Color c);  // an axis-aligned quad
    uint32_t AddVertex(Vector2 p, Vector2 uv, Color c);                          // returns its index
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
};

Color operator*(const Color& a, const Color& b);   // component-wise product

class Graphic : public Component {
public:
    Graphic() : Component(UiRole::Graphic) {}
    Color color = Color::White();     // the graphic's colour, multiplied with its texture
    bool raycastTarget = true;        // pointers can hit it
    Color tint = Color::White();      // a second multiplier for state effects (a pressed button)

    void Awake() override;            // adds a RectTransform when the object has none
    RectTransform& rectTransform() const;
    void SetDirty() { dirty_ = true; }   // force a rebuild on the next draw

    virtual const Texture* mainTexture() const { return nullptr; }   // null draws untextured
    virtual bool alphaTexture() const { return false; }               // texture is coverage in alpha (text)
    virtual bool snapQuadsToPixels() const { return false; }          // move each quad onto whole pixels (text)

    // --- used by the canvas ---
    // Rebuild the triangles if anything they depend on changed; true when they did.
    bool Refresh(float groupAlpha, float canvasScale);
    const std::vector<UiVertex>& screenVertices() const { return vertices_; }
    const std::vector<uint32_t>& screenIndices() const { return indices_; }
    int rebuildCount() const { return rebuilds_; }                    // builds so far (for tests and tools)

protected:
    // Fill the mesh in the local rectangle's coordinates.
    virtual void OnPopulateMesh(UiMesh& mesh, const Rect& rect, float canvasScale) = 0;
    // Whether the subclass's own fields changed since the last call (and remember them).
    virtual bool ContentChanged() { return false; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    UiMesh mesh_;
    Matrix4 lastWorld_{0.0f};
    Rect lastRect_{};
    Color lastColor_{}, lastTint_{};
    float lastAlpha_ = -1.0f, lastScale_ = -1.0f;
    bool dirty_ = true;
    int rebuilds_ = 0;
};

}  // namespace gw
