/*
 * Turns the triangles a subclass describes in its local rectangle into coloured triangles ready
 * for the screen, and keeps them until an input changes. Refresh compares the inputs with the
 * values of the last build, has OnPopulateMesh refill the mesh, then transforms, tints and
 * optionally snaps the vertices. The first call builds whatever the inputs are, because the dirty
 * flag starts set.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"

namespace gw {

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The corners go lower left, upper left, upper right, lower right, as four vertices in a row. The
// pixel snapping in Refresh relies on that grouping and moves the quad by its first corner.
void UiMesh::AddQuad(Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi, Color c) {
    uint32_t a = AddVertex(lo, uvLo, c);
    uint32_t b = AddVertex({lo.x, hi.y}, {uvLo.x, uvHi.y}, c);
    uint32_t d = AddVertex(hi, uvHi, c);
    uint32_t e = AddVertex({hi.x, lo.y}, {uvHi.x, uvLo.y}, c);
    AddTriangle(a, b, d);
    AddTriangle(a, d, e);
}

uint32_t UiMesh::AddVertex(Vector2 p, Vector2 uv, Color c) {
    vertices.push_back({p, uv, c});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Graphic::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

// Adds the missing component on demand, so it also works before Awake has run; despite being const
// it can change the object.
RectTransform& Graphic::rectTransform() const {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    return *rt;
}

bool Graphic::Refresh(float groupAlpha, float canvasScale) {
    RectTransform& rt = rectTransform();
    const Rect& rect = rt.cachedRect();
    const Matrix4& world = transform().localToWorldMatrix();
    bool changed = ContentChanged();  // always called, so the subclass's snapshot stays current
    changed = changed || dirty_ || world != lastWorld_ || !(rect == lastRect_) || !(color == lastColor_) ||
              !(tint == lastTint_) || groupAlpha != lastAlpha_ || canvasScale != lastScale_;
    if (!changed) return false;
    dirty_ = false;
    lastWorld_ = world;
    lastRect_ = rect;
    lastColor_ = color;
    lastTint_ = tint;
    lastAlpha_ = groupAlpha;
    lastScale_ = canvasScale;
    ++rebuilds_;

    mesh_.Clear();
    OnPopulateMesh(mesh_, rect, canvasScale);
    // The subclass has already put its own colour into the vertices, so only the tint and group
    // alpha are multiplied in here.
    Color mul = tint;
    mul.a *= groupAlpha;
    vertices_.resize(mesh_.vertices.size());
    for (size_t i = 0; i < mesh_.vertices.size(); ++i) {
        const UiVertex& v = mesh_.vertices[i];
        Vector4 p = world * Vector4(v.position.x, v.position.y, 0.0f, 1.0f);
        vertices_[i] = {Vector2(p.x, p.y), v.uv, v.color * mul};
    }
    if (snapQuadsToPixels() && vertices_.size() % 4 == 0) {
        // Glyphs are rasterised at their on-screen size; placed on whole pixels they map
        // texel to pixel and stay sharp instead of being smeared by filtering.
        for (size_t q = 0; q < vertices_.size(); q += 4) {
            // One offset moves all four corners, which keeps the quad's size: a first corner at x
            // 10.3 shifts the whole quad by -0.3.
            Vector2 d = glm::round(vertices_[q].position) - vertices_[q].position;
            for (size_t k = 0; k < 4; ++k) vertices_[q + k].position += d;
        }
    }
    indices_ = mesh_.indices;
    return true;
}

}  // namespace gw
