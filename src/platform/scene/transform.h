// Position, rotation and scale of a scene object within its parent, and the hierarchy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace brevant {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner);
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkWorldDirty();
  }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    MarkWorldDirty();
  }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkWorldDirty();
  }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  // World scale, ignoring any skew from rotated non-uniform parents.
  Vector3 lossyScale() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }

  // Cached: recomputed only after this transform or a parent changed.
  const Matrix4x4& localToWorldMatrix() const;
  // Changes whenever the world placement may have changed since it was last read: a cache of
  // anything derived from the placement is current while the number it kept still matches.
  // Numbers are never reused, not even by a transform made where a freed one lived.
  std::uint64_t placementVersion() const { return placementVersion_; }
  const Matrix4x4& worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
  }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

  // Rotates about a world point and axis, moving the position with it.
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

  Transform* parent() const { return parent_; }
  // keepWorld: the object stays where it is in the world; otherwise its local values are kept.
  void SetParent(Transform* newParent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  Transform* root();
  bool IsChildOf(const Transform* other) const;
  // Depth-first search of the descendants by object name.
  Transform* Find(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Scene;
  void DetachChild(Transform* child);
  // Marks this transform's and every descendant's cached world placement out of date.
  void MarkWorldDirty();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4x4 world_;
  mutable Matrix4x4 worldInverse_;
  mutable Quaternion worldRotation_;
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;  // the inverse lags world_ until asked for
  std::uint64_t placementVersion_ = 0;
};

}  // namespace brevant
