/*
 * Simulates a mesh as points joined by springless edges and writes the result back into the mesh
 * each frame. Awake welds vertices into points, binds the follower layers, marks the pinned points
 * and collects the edges; all later work relies on those arrays keeping their sizes. LateUpdate
 * skips cloth far from the main camera and otherwise calls Step, which moves the points, restores
 * edge lengths, pulls towards the rest shape and then updates the cloth's mesh and its followers.
 * Everything is computed in the cloth's local space.
 */
#include "engine/render/Cloth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace gw {
namespace {
// Gives the renderer a copy of its mesh, its own on the GPU too, and returns it: other
// objects drawing the same mesh do not flap with this one.
std::shared_ptr<Mesh> OwnCopy(MeshRenderer& r) {
    r.mesh->Ensure();
    auto copy = std::make_shared<Mesh>(*r.mesh);
    // The copied handle would still name the original's GPU data, so it is cleared to give the
    // copy its own.
    copy->gpuHandle = 0;
    copy->gpuVersion = 0;
    copy->MarkChanged();
    r.mesh = copy;
    return copy;
}
}  // namespace

void Cloth::Awake() {
    MeshRenderer* r = GetComponent<MeshRenderer>();
    if (!r || !r->mesh) return;
    mesh_ = OwnCopy(*r);
    // Weld the vertices that share a place (flat-shaded meshes repeat them per face).
    std::map<std::tuple<int, int, int>, uint32_t> at;
    // Rounds to a grid of 0.001 units: x = 1.2341 and x = 1.2344 both give 1234 and weld, given
    // equal y and z.
    auto key = [](const Vector3& p) {
        return std::make_tuple(static_cast<int>(std::lround(p.x * 1000.0f)), static_cast<int>(std::lround(p.y * 1000.0f)),
                               static_cast<int>(std::lround(p.z * 1000.0f)));
    };
    vertexPoint_.resize(mesh_->positions.size());
    for (size_t v = 0; v < mesh_->positions.size(); ++v) {
        auto [it, fresh] = at.emplace(key(mesh_->positions[v]), static_cast<uint32_t>(rest_.size()));
        if (fresh) rest_.push_back(mesh_->positions[v]);
        vertexPoint_[v] = it->second;
    }
    // Equal current and previous positions mean the cloth starts without velocity. BindFollower
    // below needs rest_ and vertexPoint_ complete.
    pos_ = prev_ = rest_;
    for (auto& fr : followers)
        if (MeshRenderer* f = fr.get()) BindFollower(*f);
    float top = -1e30f;
    for (const Vector3& p : rest_) top = std::max(top, p.y);
    pinned_.resize(rest_.size());
    for (size_t i = 0; i < rest_.size(); ++i) pinned_[i] = pinned ? pinned(rest_[i]) : (rest_[i].y >= top - 1e-3f);
    std::set<std::pair<uint32_t, uint32_t>> seen;
    const auto& tri = mesh_->triangles;
    for (size_t t = 0; t + 2 < tri.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            uint32_t a = vertexPoint_[tri[t + e]], b = vertexPoint_[tri[t + (e + 1) % 3]];
            if (a == b) continue;
            // Ordering the ends makes 3-7 and 7-3 one edge. Two triangles sharing a side would
            // otherwise correct it twice per pass.
            auto k = std::minmax(a, b);
            if (seen.insert(k).second) {
                edges_.push_back(k);
                lengths_.push_back(glm::length(rest_[k.first] - rest_[k.second]));
            }
        }
}

void Cloth::BindFollower(MeshRenderer& r) {
    if (!r.mesh) return;
    Follower f;
    f.mesh = OwnCopy(r);
    Matrix4 layerToWorld = r.transform().localToWorldMatrix(), clothToWorld = transform().localToWorldMatrix();
    Matrix4 layerToCloth = glm::inverse(clothToWorld) * layerToWorld;
    // Taken once, so the layer is expected to keep its place relative to the cloth from here on.
    f.toLayer = glm::inverse(layerToCloth);
    const auto& tri = mesh_->triangles;
    for (const Vector3& v : f.mesh->positions) {
        Vector3 p = Vector3(layerToCloth * Vector4(v, 1.0f));
        // The nearest cloth triangle, by the distance to its closest point.
        float best = 1e30f;
        Follower::Bind bind{0, 0, 0, 1, 0, 0, Vector3(0)};
        for (size_t t = 0; t + 2 < tri.size(); t += 3) {
            uint32_t ia = vertexPoint_[tri[t]], ib = vertexPoint_[tri[t + 1]], ic = vertexPoint_[tri[t + 2]];
            Vector3 a = rest_[ia], b = rest_[ib], c = rest_[ic];
            Vector3 n = glm::cross(b - a, c - a);
            float n2 = glm::dot(n, n);
            // A triangle without area has no plane to project onto, and dividing by n2 would blow
            // up.
            if (n2 < 1e-12f) continue;
            Vector3 q = p - n * (glm::dot(p - a, n) / n2);   // onto the plane
            float wb = glm::dot(glm::cross(q - a, c - a), n) / n2, wc = glm::dot(glm::cross(b - a, q - a), n) / n2;
            wb = Mathf::Clamp01(wb);
            // Limits the weights so that none is negative and they sum to 1: wb = 1.2, wc = 0.3
            // becomes wb = 1, wc = 0, wa = 0, the corner b.
            wc = Mathf::Clamp01(std::min(wc, 1.0f - wb));
            float wa = 1.0f - wb - wc;
            Vector3 on = a * wa + b * wb + c * wc;
            float d = glm::length(p - on);
            if (d < best) {
                best = d;
                bind = {ia, ib, ic, wa, wb, wc, p - on};
            }
        }
        f.binds.push_back(bind);
    }
    followers_.push_back(std::move(f));
}

// Xorshift generator: a state other than zero never reaches zero, so the sequence cannot get
// stuck. A state of 2147483648 maps to 0.
float Cloth::Rand() {   // -1..1
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_) / 2147483648.0f - 1.0f;
}

void Cloth::Step(float dt) {
    if (!mesh_ || rest_.empty() || dt <= 0.0f) return;
    // The wind in the cloth's own space (its scale undone too, so a small model flaps alike).
    Quaternion inv = glm::inverse(transform().rotation());
    Vector3 scale = transform().lossyScale();
    Vector3 world = externalAcceleration + Vector3(Rand() * randomAcceleration.x, Rand() * randomAcceleration.y,
                                                   Rand() * randomAcceleration.z);
    Vector3 a = inv * world;
    // Local units grow with the object's scale: at scale 0.1 an acceleration of 2 becomes 20 here,
    // which is 2 again in the world. The floor avoids division by zero on a flattened axis.
    for (int k = 0; k < 3; ++k) a[k] /= std::max(1e-4f, std::abs(scale[k]));
    const float steps = dt * 60.0f;   // the shares are per 1/60 s, so the look does not change with the frame rate
    // At 1/30 s, steps is 2: damping 0.12 keeps 0.88² = 0.774 of the motion, and stiffness 0.01
    // pulls 1 - 0.99² = 0.0199 of the way back.
    const float keep = std::pow(Mathf::Clamp01(1.0f - damping), steps), dt2 = dt * dt;
    const float pull = 1.0f - std::pow(Mathf::Clamp01(1.0f - shapeStiffness), steps);
    for (size_t i = 0; i < pos_.size(); ++i) {
        if (pinned_[i]) {
            pos_[i] = prev_[i] = rest_[i];
            continue;
        }
        Vector3 p = pos_[i];
        // Verlet move: the velocity is not stored but is the distance covered since the previous
        // step, so the corrections below also feed into the next step's motion.
        pos_[i] += (p - prev_[i]) * keep + a * dt2;
        prev_[i] = p;
    }
    // Correcting one edge disturbs its neighbours, so a second pass evens out what the first left.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t e = 0; e < edges_.size(); ++e) {
            auto [i, j] = edges_[e];
            Vector3 d = pos_[j] - pos_[i];
            float len = glm::length(d);
            if (len < 1e-6f) continue;
            // The excess length along the edge: 1.2 long against 1.0 at rest gives 0.2, split 0.1
            // to each free end, or all of it to the one that is not pinned.
            Vector3 fix = d * ((len - lengths_[e]) / len);
            bool pi = pinned_[i] != 0, pj = pinned_[j] != 0;
            if (pi && pj) continue;
            if (pi) pos_[j] -= fix;
            else if (pj) pos_[i] += fix;
            else {
                pos_[i] += fix * 0.5f;
                pos_[j] -= fix * 0.5f;
            }
        }
    for (size_t i = 0; i < pos_.size(); ++i)
        if (!pinned_[i]) pos_[i] += (rest_[i] - pos_[i]) * pull;
    // Vertices welded into one point get the same position, so faces do not tear apart.
    for (size_t v = 0; v < vertexPoint_.size(); ++v) mesh_->positions[v] = pos_[vertexPoint_[v]];
    mesh_->MarkChanged();
    for (Follower& f : followers_) {
        for (size_t v = 0; v < f.binds.size(); ++v) {
            const Follower::Bind& b = f.binds[v];
            // The offset is added as it was at rest, without turning with the triangle. This must
            // run after the points have reached their final place for the step.
            Vector3 p = pos_[b.a] * b.wa + pos_[b.b] * b.wb + pos_[b.c] * b.wc + b.offset;
            f.mesh->positions[v] = Vector3(f.toLayer * Vector4(p, 1.0f));
        }
        f.mesh->MarkChanged();
    }
}

bool Cloth::Resting() {
    Camera* cam = Camera::main();
    const int64_t frame = Time::frameCount();
    // A look at frame 100 holds until frame 108 unless the main camera changes.
    if (frame >= nextDistanceCheck_ || checkedCamera_.get() != cam) {
        constexpr int64_t kCheckEvery = 8;   // frames; a ship moves a few units meanwhile
        nextDistanceCheck_ = frame + kCheckEvery;
        checkedCamera_ = cam;
        // Without a main camera the cloth counts as near and keeps moving.
        resting_ = cam && Vec::SqrDistance(cam->transform().position(), transform().position()) >
                              simulateDistance * simulateDistance;
    }
    return resting_;
}

void Cloth::LateUpdate() {
    if (Resting()) return;
    // A long frame is cut to 1/30 s: after a 0.2 s stall the cloth lags a little rather than being
    // thrown by one huge step.
    Step(std::min(Time::deltaTime(), 1.0f / 30.0f));
}

}  // namespace gw
