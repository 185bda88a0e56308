/*
 * Holds the object tree and each object's pose in it. The local position, rotation and scale are
 * the source; world values are a cache derived from them. Setters change local values and call
 * MarkDirty, which spreads down to the children, and world getters call UpdateWorld, which
 * refreshes upwards through the parents before reading. World setters first convert into the
 * parent's space and then use the local setters. SetParent changes the links and has to keep pose,
 * scene and active state in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gw {

// hasChanged is set on each call, but changeStamp_ advances only when a clean transform turns
// dirty: two moves with no world read between them count once.
void Transform::MarkDirty() {
    hasChanged = true;
    if (dirty_) return;  // invariant: below a dirty transform everything is dirty already
    dirty_ = true;
    ++changeStamp_;
    for (Transform* c : children_) c->MarkDirty();
}

// Parents are refreshed first, so a clean transform never sits below a dirty one, which is what
// MarkDirty's early return relies on. Children and siblings stay dirty until they are read
// themselves.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    // translate * rotate * scale, built in place rather than as three matrix products.
    Matrix4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = Vector4(localPosition_, 1.0f);
    if (parent_) {
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        // Multiplied axis by axis without regard to rotation, so under a turned, unevenly scaled
        // parent only world_ carries the full result.
        worldScale_ = parent_->worldScale_ * localScale_;
        worldPosition_ = Vector3(world_[3]);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldPosition_ = localPosition_;
    }
    dirty_ = false;
}

// A change walks the subtree only when this transform was clean: below a dirty transform
// everything is dirty already, so a ship moved and turned in one step walks its model once.
void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalized so that rounding errors do not build up over many small turns.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}
Vector3 Transform::localEulerAngles() const { return Quat::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }

Vector3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}
void Transform::SetPosition(const Vector3& p) {
    // With an unturned, unscaled parent at (10, 0, 0), a world target of (12, 0, 0) is stored as
    // local (2, 0, 0).
    if (parent_) SetLocalPosition(parent_->InverseTransformPoint(p));
    else SetLocalPosition(p);
}
Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}
void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left; the order
    // matters.
    if (parent_) SetLocalRotation(glm::inverse(parent_->rotation()) * q);
    else SetLocalRotation(q);
}
Vector3 Transform::eulerAngles() const { return Quat::ToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}
Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}
const Matrix4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}
Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& f) { SetRotation(Quat::LookRotation(f, Vec::Up)); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}
// Rotation only: scale and position do not apply, so a direction keeps its length, unlike a point
// sent through the full matrix.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(const Vector3& d, bool worldSpace) {
    // d is in world units in both cases; the flag only decides whether it is first turned by this
    // object's rotation. A parent scaled by 2 does not double the step.
    if (worldSpace) SetPosition(position() + d);
    else SetPosition(position() + TransformDirection(d));
}

void Transform::Rotate(const Vector3& e, bool worldSpace) {
    Quaternion q = Quat::Euler(e);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (worldSpace) SetRotation(q * rotation());
    else SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 d = target - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation is left alone.
    if (glm::dot(d, d) > 1e-12f) SetRotation(Quat::LookRotation(d, up));
}

// Only unlinks: local values and the dirty flag stay as they are, and the remaining siblings keep
// their order.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

// The refusals come before the first change, so a rejected move leaves the tree as it was. With
// worldPositionStays false the local values are kept, and the object takes up the same offset
// under its new parent.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // An object in teardown has had (or is having) its callbacks: it neither leaves nor joins.
    if (owner_->destroyingNow_ || (newParent && newParent->gameObject().destroyingNow_)) {
        Log::Warning("'{0}' not moved: it or its new parent is being destroyed", owner_->name);
        return;
    }
    Scene* oldScene = owner_->scene();
    // Detaching to no parent stays in the current scene, so only a new parent can bring a change
    // of scene.
    if (Scene* newScene = newParent ? newParent->gameObject().scene() : oldScene; newScene != oldScene) {
        std::string why;
        if (!newScene->CanTakeObject(*owner_, *oldScene, &why)) {
            Log::Error("'{0}' not moved to scene '{1}': {2}", owner_->name, newScene->name(), why);
            return;
        }
    }
    // Read while the old parent is still linked; after the detach the old world pose could no
    // longer be worked out.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    owner_->OnParentChanged(oldScene);
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(wp);
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * wr);
            Vector3 ps = parent_->lossyScale();
            // World scale 3 under a parent scaled 2 becomes local 1.5. An axis on which the parent
            // is 0 gets 0 instead of a division by zero.
            localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    // Cleared first because MarkDirty returns at once on a dirty transform, and descendants may
    // still cache poses from the old parent.
    dirty_ = false;
    MarkDirty();
    // Comes last, so whatever the change of active state triggers reads the final pose.
    owner_->UpdateActiveAfterReparent(wasActive);
}

// Looks only at direct children for each part, taking the first with that name and never going
// back to try another. "Turret/Barrel" finds Turret, then Barrel below it. Empty parts are
// skipped, so an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->owner_->name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Counts a transform as a child of itself, which is how SetParent also refuses an object as its
// own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal: with three siblings two remain, so the valid range is 0 to 2 and
    // 2 means last. SetAsLastSibling relies on this with its huge index.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

std::string Transform::Path() const {
    std::string p = owner_->name;
    // Each ancestor is put in front, so the topmost name comes first, as in "Ship/Turret/Barrel".
    for (const Transform* t = parent_; t; t = t->parent_) p = t->owner_->name + "/" + p;
    return p;
}

}  // namespace gw
