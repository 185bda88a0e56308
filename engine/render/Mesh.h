#pragma once
// Mesh: triangles with positions, normals, uvs and colours kept on the CPU. The window
// backend uploads a mesh once and again only when its version changes (call
// MarkChanged after editing the arrays); headless runs never upload.
//
// A lazy mesh (CreateLazy) makes its arrays when first needed: when it is drawn, or when
// Ensure(), bounds(), Valid(), Append or the counts read it. Whoever reads the arrays
// directly calls Ensure() first. Headless runs never draw, so the models a scene holds
// only for the eye cost nothing there; with a window the idle work makes them soon after.
//
// Winding: the front of a triangle (a, b, c) is the side cross(b - a, c - a) points to.
// The renderer draws both sides, so a thin sail needs one set of triangles.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    Vector3 center() const { return (min + max) * 0.5f; }   // middle of the box
    Vector3 size() const { return max - min; }               // edge lengths
};

class Mesh {
public:
    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}
    static std::shared_ptr<Mesh> Create(std::string name = {});   // an empty mesh
    static std::shared_ptr<Mesh> CreateLazy(std::string name, std::function<void(Mesh&)> build);   // built on first need
    void Ensure() const {            // a lazy mesh's arrays made now (nothing to do otherwise)
        if (build_) Build();
    }
    bool built() const { return !build_; }

    // --- data (edit, then MarkChanged) ---
    std::vector<Vector3> positions;   // local space
    std::vector<Vector3> normals;     // one per position; empty means "work them out"
    std::vector<Vector2> uvs;         // one per position, or empty
    std::vector<Color> colors;        // one per position, or empty (white)
    std::vector<uint32_t> triangles;  // three indices per triangle

    // --- building ---
    uint32_t AddVertex(const Vector3& p, const Vector3& n, const Color& c, const Vector2& uv = {0, 0});  // index of it
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);                // indices, front per cross(b-a, c-a)
    void AddFlatTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& col);   // own vertices, face normal
    void AddFlatQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& col);  // a b c d in order
    void Append(const Mesh& other, const Matrix4& transform);            // other's triangles moved by transform
    void RecalculateNormals();                                           // smooth normals from the faces
    void Clear();                                                        // drop every vertex and triangle
    void Trim();         // frees the arrays' spare capacity (left by building them a vertex at a time)
    void DropArrays();   // Clear and free the arrays' memory, version unchanged: a mesh only the GPU copy of which is drawn again

    // --- queries ---
    size_t vertexCount() const {
        Ensure();
        return positions.size();
    }
    size_t triangleCount() const {
        Ensure();
        return triangles.size() / 3;
    }
    Bounds bounds() const;                                               // local box around every position
    bool Valid(std::string* why = nullptr) const;                        // array sizes match, indices in range
    const std::string& name() const { return name_; }

    // --- change tracking for the backend ---
    void MarkChanged() { ++version_; }     // the backend re-uploads on the next draw
    uint64_t version() const { return version_; }
    uint32_t gpuHandle = 0;                // backend bookkeeping: its buffer slot, 0 is none
    uint64_t gpuVersion = 0;               // the version the GPU copy holds

private:
    void Build() const;
    std::string name_;
    mutable std::function<void(Mesh&)> build_;   // set while a lazy mesh waits
    uint64_t version_ = 1;
};

}  // namespace gw
