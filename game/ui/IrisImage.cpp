#include "game/ui/IrisImage.h"

#include <algorithm>
#include <cmath>

namespace gw {

bool IrisImage::ContentChanged() {
    if (open == lastOpen_) return false;
    lastOpen_ = open;
    return true;
}

void IrisImage::OnPopulateMesh(UiMesh& mesh, const Rect& rect, float /*canvasScale*/) {
    const float t = std::clamp(open, 0.0f, 1.0f);
    if (t <= 0.0f) {
        mesh.AddQuad(rect.min(), rect.max(), {0, 0}, {1, 1}, color);
        return;
    }
    // A ring from the hole's rim out past the corners; the corners beyond the rectangle are
    // off the screen of a full-screen curtain.
    const Vector2 c = rect.center();
    const float outer = 0.5f * std::sqrt(rect.width * rect.width + rect.height * rect.height) + 2.0f;
    const float inner = outer * t;
    const int n = std::max(8, segments);
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        Vector2 d(std::cos(a), std::sin(a));
        mesh.AddVertex(c + d * inner, {0.5f, 0.5f}, color);
        mesh.AddVertex(c + d * outer, {0.5f, 0.5f}, color);
    }
    for (int i = 0; i < n; ++i) {
        uint32_t a = first + static_cast<uint32_t>(2 * i), b = a + 1;
        uint32_t na = first + static_cast<uint32_t>(2 * ((i + 1) % n)), nb = na + 1;
        mesh.AddTriangle(a, b, nb);
        mesh.AddTriangle(a, nb, na);
    }
}

}  // namespace gw
