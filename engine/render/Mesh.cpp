/*
 * Builds and edits triangle geometry in parallel arrays, where vertex i owns entry i of each array
 * in use. A lazy mesh carries a builder that Ensure runs once, from the idle job or for the first
 * reader, whichever comes first. Adding, appending and clearing leave the version alone, so the
 * caller finishes with MarkChanged; Build does that itself.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/IdleWork.h"
#include "engine/render/GpuReleaseQueue.h"

namespace gw {

std::shared_ptr<Mesh> Mesh::Create(std::string name) { return std::make_shared<Mesh>(std::move(name)); }

std::shared_ptr<Mesh> Mesh::CreateLazy(std::string name, std::function<void(Mesh&)> build) {
    auto m = std::make_shared<Mesh>(std::move(name));
    m->build_ = std::move(build);
    // With a window, the idle work makes it a few frames on (one piece after each frame), so
    // a first draw seldom waits for it; headless, nothing draws it and it is never made.
    if (!GpuReleaseQueue::Enabled()) return m;
    // The weak pointer lets the mesh die before its turn; the job then does nothing.
    std::weak_ptr<Mesh> weak = m;
    IdleWork::Add([weak] {
        if (auto mesh = weak.lock()) mesh->Ensure();
    });
    return m;
}

void Mesh::Build() const {
    // The builder is moved out before it runs, so an Ensure reached from inside it, as through
    // Append, finds none and does not recurse.
    auto build = std::move(build_);
    build_ = nullptr;   // the builder adds to the arrays itself
    auto* self = const_cast<Mesh*>(this);
    build(*self);
    self->MarkChanged();
}

// Returns the new index: with three positions set by hand and no normals, normals are first padded
// to three, then the vertex lands at 3 in both.
uint32_t Mesh::AddVertex(const Vector3& p, const Vector3& n, const Color& c, const Vector2& uv) {
    // Keep the optional arrays in step with positions once any vertex uses them.
    if (normals.size() < positions.size()) normals.resize(positions.size(), Vec::Up);
    if (colors.size() < positions.size()) colors.resize(positions.size(), Color::White());
    if (uvs.size() < positions.size()) uvs.resize(positions.size(), Vector2(0.0f));
    positions.push_back(p);
    normals.push_back(n);
    colors.push_back(c);
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    triangles.push_back(a);
    triangles.push_back(b);
    triangles.push_back(c);
}

void Mesh::AddFlatTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& col) {
    Vector3 n = Vec::Normalized(glm::cross(b - a, c - a));
    uint32_t i = AddVertex(a, n, col);
    AddVertex(b, n, col);
    AddVertex(c, n, col);
    AddTriangle(i, i + 1, i + 2);
}

void Mesh::AddFlatQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& col) {
    Vector3 n = Vec::Normalized(glm::cross(b - a, c - a));
    // When a, b and c lie on one line, as when b equals a, their cross product is zero, so the
    // normal comes from the other half: a, c, d.
    if (n == Vec::Zero) n = Vec::Normalized(glm::cross(c - a, d - a));
    uint32_t i = AddVertex(a, n, col, {0, 0});
    AddVertex(b, n, col, {0, 1});
    AddVertex(c, n, col, {1, 1});
    AddVertex(d, n, col, {1, 0});
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i, i + 2, i + 3);
}

void Mesh::Append(const Mesh& other, const Matrix4& m) {
    other.Ensure();
    // A builder still waiting would otherwise run after the append; it goes first, so base counts
    // its vertices.
    Ensure();
    uint32_t base = static_cast<uint32_t>(positions.size());
    // Normals need the inverse transpose to stay perpendicular to their surface under uneven
    // scale.
    glm::mat3 nm = glm::inverseTranspose(glm::mat3(m));
    bool hasN = other.normals.size() == other.positions.size();
    bool hasC = other.colors.size() == other.positions.size();
    bool hasU = other.uvs.size() == other.positions.size();
    for (size_t i = 0; i < other.positions.size(); ++i) {
        Vector3 p = Vector3(m * Vector4(other.positions[i], 1.0f));
        Vector3 n = hasN ? Vec::Normalized(nm * other.normals[i]) : Vec::Up;
        AddVertex(p, n, hasC ? other.colors[i] : Color::White(), hasU ? other.uvs[i] : Vector2(0.0f));
    }
    // With four vertices already here, other's index 2 becomes 6.
    for (uint32_t t : other.triangles) triangles.push_back(base + t);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3(0.0f));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left unnormalised: the length is twice the face's area, so larger faces weigh more in a
        // shared normal.
        Vector3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex with no face, or whose faces cancel out, gets Up, as a zero vector has no direction
    // to normalise.
    for (auto& n : normals) n = (n == Vec::Zero) ? Vec::Up : glm::normalize(n);
}

void Mesh::Clear() {
    build_ = nullptr;   // a lazy mesh that waited stays empty
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

void Mesh::Trim() {
    positions.shrink_to_fit();
    normals.shrink_to_fit();
    uvs.shrink_to_fit();
    colors.shrink_to_fit();
    triangles.shrink_to_fit();
}

void Mesh::DropArrays() {
    // Swapping with an empty temporary releases the memory, which clear() would keep as capacity.
    std::vector<Vector3>().swap(positions);
    std::vector<Vector3>().swap(normals);
    std::vector<Vector2>().swap(uvs);
    std::vector<Color>().swap(colors);
    std::vector<uint32_t>().swap(triangles);
}

Bounds Mesh::bounds() const {
    Ensure();
    Bounds b;
    if (positions.empty()) return b;
    // Starting from a real position keeps the origin out: points at x 2 and 5 give 2 to 5, not 0
    // to 5.
    b.min = b.max = positions[0];
    for (const auto& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

// Stops at the first fault and writes why only then; empty optional arrays pass.
bool Mesh::Valid(std::string* why) const {
    auto fail = [&](const char* m) {
        if (why) *why = m;
        return false;
    };
    Ensure();
    size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) return fail("normals and positions differ in count");
    if (!uvs.empty() && uvs.size() != n) return fail("uvs and positions differ in count");
    if (!colors.empty() && colors.size() != n) return fail("colours and positions differ in count");
    if (triangles.size() % 3 != 0) return fail("triangle indices are not a multiple of three");
    for (uint32_t t : triangles)
        if (t >= n) return fail("a triangle index is out of range");
    return true;
}

}  // namespace gw
