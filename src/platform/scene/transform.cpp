// Transform hierarchy and world placement.
#include "platform/scene/transform.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/scene/game_object.h"

namespace brevant {
namespace {
// Keeps the local placement as the source and works out the world matrix, world rotation and
// inverse when they are read. A change flags the subtree through MarkWorldDirty and gives each
// newly flagged transform a fresh version number; the next read brings the parent up to date
// first. World setters convert into the parent's space and end in the local setters.
std::atomic<std::uint64_t> g_placements{0};
std::uint64_t NextPlacement() { return g_placements.fetch_add(1, std::memory_order_relaxed) + 1; }
}  // namespace

Transform::Transform(GameObject& owner) : owner_(&owner), placementVersion_(NextPlacement()) {}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
      // Reading the parent cleans it first, so a clean transform has clean ancestors.
      // MarkWorldDirty relies on this when it stops at a dirty one.
      world_ = parent_->localToWorldMatrix() * local;
      worldRotation_ = (parent_->rotation() * localRotation_).Normalized();
    } else {
      world_ = local;
      worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
    // Only flagged here, so callers that never ask for the inverse do not pay for it.
    inverseDirty_ = true;
  }
  return world_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
  const Matrix4x4& world = localToWorldMatrix();
  if (inverseDirty_) {
    worldInverse_ = world.Inverse();
    inverseDirty_ = false;
  }
  return worldInverse_;
}

void Transform::MarkWorldDirty() {
  // A dirty transform's descendants are always dirty too, so an already dirty one ends the walk.
  if (worldDirty_) return;
  worldDirty_ = true;
  placementVersion_ = NextPlacement();
  owner_->OnWorldPlacementChanged();
  for (Transform* c : children_) c->MarkWorldDirty();
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  const Matrix4x4& m = localToWorldMatrix();
  return {m.m[12], m.m[13], m.m[14]};
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  localToWorldMatrix();
  return worldRotation_;
}

Vector3 Transform::lossyScale() const {
  // Multiplies axis by axis up the chain: a local 3 under a parent scaled 2 gives 6.
  return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  Vector3 p = position();
  // Turns the offset from the point: from x = 3 about x = 1, half a turn around y takes the offset
  // 2 to -2 and lands on x = -1.
  SetPosition(point + q * (p - point));
  SetRotation(q * rotation());
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  Vector3 worldPos, worldScale;
  Quaternion worldRot;
  // Read before the link changes, as afterwards these would answer for the new parent.
  if (keepWorld) {
    worldPos = position();
    worldRot = rotation();
    worldScale = lossyScale();
  }
  if (parent_) parent_->DetachChild(this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  worldDirty_ = false;  // force the walk: the parent changed even if the local values do not
  MarkWorldDirty();
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
    // A world scale of 6 under a parent scale of 2 gives 3; a parent scale of 0 leaves the 6 as it
    // is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  owner_->OnParentChanged();
}

void Transform::DetachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Starts at the transform itself, so it counts as its own child; SetParent thereby also refuses to
// parent a transform to itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::Find(const std::string& name) const {
  // Each child's whole subtree is searched before its next sibling, so a deep match under the
  // first child beats a direct second child.
  for (Transform* c : children_) {
    if (c->gameObject().name == name) return c;
    if (Transform* found = c->Find(name)) return found;
  }
  return nullptr;
}

}  // namespace brevant
