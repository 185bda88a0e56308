#pragma once
// Cloth: moves the vertices of its object's mesh like cloth (a sail, a flag): free points
// are pushed by an external acceleration and a random one (world directions, so a wind can
// follow a ship's heading), held together by the mesh's edges and pulled gently back to
// the shape the mesh was made in; pinned points (a sail's yard, a flag's hoist) stay put.
//
// Cheap by construction: the mesh is welded into its distinct points once (a 4 x 4 sail has
// 16), a step is a Verlet move, two passes over the edges and a pull to the rest shape, in
// the object's own space; the renderer's own copy of the mesh is updated in place. Far from
// the main camera (`simulateDistance`) it holds still. It runs on game time, so it rests in
// the pause, and draws its own random numbers so the game's sequence never shifts.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Camera;
class Mesh;
class MeshRenderer;

class Cloth : public Component {
public:
    Vector3 externalAcceleration{0.0f};     // world units per second squared, world direction
    Vector3 randomAcceleration{0.0f};       // up to this much more, drawn anew each step, per axis
    float shapeStiffness = 0.01f;           // share of the way back to the rest shape per 1/60 s
    float damping = 0.12f;                  // share of velocity lost per 1/60 s
    float simulateDistance = 180.0f;        // beyond this from the main camera it holds still
    std::function<bool(const Vector3& rest)> pinned;   // which rest points stay; empty: the top row
    // Layers drawn on the cloth (an emblem on a flag): each of their vertices is bound, when the
    // cloth wakes, to the nearest triangle of the cloth and moves with it. Set before it wakes.
    std::vector<Ref<MeshRenderer>> followers;

    void Awake() override;
    void LateUpdate() override;
    // Beyond simulateDistance from the main camera it holds still. Asked again every few frames
    // (and when the main camera changes), not every frame: finding where a sail is costs its
    // whole chain of transforms, every frame, for every ship of a fleet.
    bool Resting();
    size_t pointCount() const { return rest_.size(); }
    Vector3 PointLocal(size_t i) const { return pos_[i]; }
    Vector3 RestLocal(size_t i) const { return rest_[i]; }
    bool IsPinned(size_t i) const { return pinned_[i] != 0; }
    void Step(float dt);                    // one step now (LateUpdate does this each frame)

private:
    float Rand();
    std::shared_ptr<Mesh> mesh_;            // the renderer's own copy
    std::vector<Vector3> rest_, pos_, prev_;
    std::vector<uint8_t> pinned_;
    std::vector<std::pair<uint32_t, uint32_t>> edges_;
    std::vector<float> lengths_;
    std::vector<uint32_t> vertexPoint_;     // mesh vertex -> point
    struct Follower {
        std::shared_ptr<Mesh> mesh;         // the layer's own copy
        struct Bind {
            uint32_t a, b, c;               // cloth points of the triangle
            float wa, wb, wc;               // where on it
            Vector3 offset;                 // from that place, as at rest
        };
        std::vector<Bind> binds;            // one per vertex
        Matrix4 toLayer{1.0f};              // cloth space -> the layer's own space
    };
    std::vector<Follower> followers_;
    void BindFollower(MeshRenderer& r);
    uint32_t rng_ = 0x2545F491u;
    bool resting_ = false;
    int64_t nextDistanceCheck_ = 0;        // frame of the next look at the camera
    Ref<Camera> checkedCamera_;            // the main camera of the last look
};

}  // namespace gw
