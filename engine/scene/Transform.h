#pragma once
// Transform: position, rotation and scale of a GameObject, local to its parent, with the
// world values derived on demand. A change marks the transform and its subtree dirty;
// world values are recomputed on the next read, so a ship that moves every frame costs
// one recomputation of its children per frame, however often they are read.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // --- local values ---
    const Vector3& localPosition() const { return localPosition_; }           // position relative to the parent
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }        // rotation relative to the parent
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }                 // scale relative to the parent
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;                                         // local rotation as Euler degrees
    void SetLocalEulerAngles(const Vector3& e);

    // --- world values ---
    Vector3 position() const;                                                 // world position
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;                                              // world rotation
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;                                              // world rotation as Euler degrees
    void SetEulerAngles(const Vector3& e);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 lossyScale() const;                                               // accumulated scale
    const Matrix4& localToWorldMatrix() const;                                // local to world
    Matrix4 worldToLocalMatrix() const;                                       // world to local

    Vector3 forward() const;                                                  // world +z of this transform
    Vector3 right() const;                                                    // world +x
    Vector3 up() const;                                                       // world +y
    void SetForward(const Vector3& f);                                        // face a direction, keeping up

    Vector3 TransformPoint(const Vector3& p) const;                           // local point to world
    Vector3 InverseTransformPoint(const Vector3& p) const;                    // world point to local
    Vector3 TransformDirection(const Vector3& d) const;                       // local direction to world (rotation only)
    Vector3 InverseTransformDirection(const Vector3& d) const;                // world direction to local
    void Translate(const Vector3& d, bool worldSpace = false);                // move by d
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);        // rotate by Euler degrees
    void LookAt(const Vector3& target, const Vector3& up = Vec::Up);          // face a world point

    // --- hierarchy ---
    Transform* parent() const { return parent_; }                             // may be null
    void SetParent(Transform* parent, bool worldPositionStays = true);        // re-parent, null for the root
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view path) const;                             // child by "a/b/c" path, may be null
    Transform* root();                                                        // topmost ancestor
    bool IsChildOf(const Transform* other) const;                             // self or a descendant of other
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    std::string Path() const;                                                 // names from the root, joined by "/"

    // Grows each time the world values go stale (this transform or an ancestor changed since they
    // were last worked out): equal stamps mean the world place cannot have changed in between.
    uint32_t changeStamp() const { return changeStamp_; }
    bool hasChanged = false;                                                  // set when this or an ancestor changes after the world values were derived; cleared by readers

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    void UpdateWorld() const;
    void DetachFromParent();

    // What a change walks down a moving subtree every frame sits together, just after
    // hasChanged, so marking a transform touches one cache line of it.
    mutable bool dirty_ = true;
    uint32_t changeStamp_ = 0;
    std::vector<Transform*> children_;
    Transform* parent_ = nullptr;
    GameObject* owner_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1.0f};

    mutable Matrix4 world_{1.0f};
    mutable Vector3 worldPosition_{0.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Vector3 worldScale_{1.0f};
};

}  // namespace gw
