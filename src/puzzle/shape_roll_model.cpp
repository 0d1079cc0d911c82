// Rolling a shape's numbers: each step mirrors what Transform, BoxCollider and Side::Detach do to
// a scene copy, call for call, so that every rounding happens as it would there.
#include "puzzle/shape_roll_model.h"

#include "generation/seed_random.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/math/matrix.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "puzzle/shape.h"

namespace brevant {

// One simulation's moving state: the nodes as the copy's transforms would hold them.
class ShapeRollModel::Run {
 public:
  Run(const ShapeRollModel& model, Vector3 at) : model_(model), nodes_(model.nodes_) {
    // Instantiate at a point with no rotation, then the scale set to one.
    nodes_[0] = {at, Quaternion::Identity().Normalized(), Vector3::One(), kNoParent};
  }

  Vector3 Position(int i) const {
    const Node& n = nodes_[static_cast<size_t>(i)];
    if (n.parent == kNoParent) return n.position;
    const Matrix4x4 m = World(i);
    return {m.m[12], m.m[13], m.m[14]};
  }

  Bounds ColliderBounds() const {
    return TransformBounds(World(model_.colliderNode_), model_.colliderBox_);
  }

  // Transform::Translate of the root.
  void TranslateRoot(Vector3 delta) { SetRootPlacement(Position(0) + delta, nodes_[0].rotation); }

  // Transform::RotateAround of the root.
  void RotateRootAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    const Vector3 p = Position(0);
    SetRootPlacement(point + q * (p - point), (q * nodes_[0].rotation).Normalized());
  }

  Vector3 RootAxis(Vector3 axis) const { return nodes_[0].rotation * axis; }

  // Side::Detach, simulated: grounded faces are laid at the laid-face height and leave the
  // shape; the rest vanish, which moves nothing.
  void Detach(const SideModel& side, std::vector<int>& landed) {
    landed.clear();
    for (const Face& f : side.faces) {
      if (f.node == kMissing) continue;
      const Vector3 p = Position(f.node);
      if (p.y >= kTouchesGround) continue;
      if (!f.placeholder) {
        SetPosition(f.node, {p.x, kLaidFaceHeight, p.z});
        Unparent(f.node);
      }
      landed.push_back(f.node);
    }
  }

 private:
  Matrix4x4 Local(const Node& n) const { return Matrix4x4::TRS(n.position, n.rotation, n.scale); }

  Matrix4x4 World(int i) const {
    if (i == 0) {
      if (rootDirty_) {
        rootWorld_ = Local(nodes_[0]);
        rootInverseDirty_ = true;
        rootDirty_ = false;
      }
      return rootWorld_;
    }
    const Node& n = nodes_[static_cast<size_t>(i)];
    if (n.parent == kNoParent) return Local(n);
    return World(n.parent) * Local(n);
  }

  Matrix4x4 WorldToLocal(int i) const {
    if (i != 0) return World(i).Inverse();
    World(0);
    if (rootInverseDirty_) {
      rootInverse_ = rootWorld_.Inverse();
      rootInverseDirty_ = false;
    }
    return rootInverse_;
  }

  Quaternion Rotation(int i) const {
    const Node& n = nodes_[static_cast<size_t>(i)];
    if (n.parent == kNoParent) return n.rotation;
    return (Rotation(n.parent) * n.rotation).Normalized();
  }

  Vector3 LossyScale(int i) const {
    const Node& n = nodes_[static_cast<size_t>(i)];
    return n.parent == kNoParent ? n.scale : Scale(LossyScale(n.parent), n.scale);
  }

  void SetRootPlacement(Vector3 position, Quaternion rotation) {
    nodes_[0].position = position;
    nodes_[0].rotation = rotation;
    rootDirty_ = true;
  }

  void SetPosition(int i, Vector3 p) {
    Node& n = nodes_[static_cast<size_t>(i)];
    n.position = n.parent == kNoParent ? p : WorldToLocal(n.parent).MultiplyPoint3x4(p);
  }

  // Transform::SetParent(nullptr, true).
  void Unparent(int i) {
    Node& n = nodes_[static_cast<size_t>(i)];
    if (n.parent == kNoParent) return;
    const Vector3 position = Position(i);
    const Quaternion rotation = Rotation(i);
    const Vector3 scale = LossyScale(i);
    n = {position, rotation.Normalized(), scale, kNoParent};
  }

  const ShapeRollModel& model_;
  std::vector<Node> nodes_;
  mutable Matrix4x4 rootWorld_, rootInverse_;
  mutable bool rootDirty_ = true, rootInverseDirty_ = true;
};

int ShapeRollModel::AddNode(const Transform* t, const Transform& root,
                            std::unordered_map<const Transform*, int>& index) {
  if (!t) return kMissing;
  if (auto it = index.find(t); it != index.end()) return it->second;
  Node n;
  n.position = t->localPosition();
  n.scale = t->localScale();
  if (t->parent()) {
    n.parent = AddNode(t->parent(), root, index);
    // Instantiate copies the shape's own transforms, setting (so normalising) each rotation;
    // anything referenced from outside the shape is left as it is.
    n.rotation = t->IsChildOf(&root) ? t->localRotation().Normalized() : t->localRotation();
  } else {
    n.rotation = t->localRotation();
  }
  nodes_.push_back(n);
  const int i = static_cast<int>(nodes_.size()) - 1;
  index.emplace(t, i);
  return i;
}

ShapeRollModel::ShapeRollModel(const Shape& shape) {
  const Transform& root = shape.transform();
  // The root's own placement is set by each run.
  nodes_.push_back({});
  std::unordered_map<const Transform*, int> index{{&root, 0}};
  for (const Side& s : shape.sides) {
    SideModel m;
    m.face = s.face;
    for (const Transform* c : s.placement) m.placement.push_back(AddNode(c, root, index));
    for (const Transform* f : s.detachFaces) {
      Face face;
      face.node = AddNode(f, root, index);
      // A copy names a face that starts hidden a placeholder when it is first enabled.
      face.placeholder = f && (IsPlaceholderName(f->gameObject().name) ||
                               (!s.placeholdersNamed && !f->gameObject().activeSelf()));
      m.faces.push_back(face);
    }
    sides_.push_back(std::move(m));
  }
  if (shape._collider) {
    colliderNode_ = AddNode(&shape._collider->transform(), root, index);
    colliderBox_ = Bounds(shape._collider->center, shape._collider->size);
  }
  startUp_ = shape.currentUp;
}

const ShapeRollModel::SideModel* ShapeRollModel::FirstSide(FaceType f) const {
  for (const SideModel& s : sides_)
    if (s.face == f) return &s;
  return nullptr;
}

const ShapeRollModel::SideModel* ShapeRollModel::LastSide(FaceType f) const {
  const SideModel* last = nullptr;
  for (const SideModel& s : sides_)
    if (s.face == f) last = &s;
  return last;
}

Vector3 ShapeRollModel::Simulate(const ShapeUnfoldSequence& sequence, Vector3 startPos,
                                 SeedRandom& seed, int& par, std::vector<Vector3>& hpath,
                                 std::vector<Vector3>& path,
                                 std::vector<Vector3>& bonusBridgePoints) const {
  par = 0;
  Run run(*this, {startPos.x, 0, startPos.z});
  const bool boxed = colliderNode_ != kMissing;
  const float halfHeight = boxed ? run.ColliderBounds().extents.y : 0.5f;
  // Shape::GetPlacementOffset(0): the first contact point of the side facing down.
  Vector3 offset{};
  if (const SideModel* down = LastSide(GetOpposite(startUp_));
      down && !down->placement.empty() && down->placement.front() != kMissing) {
    const Vector3 o = run.Position(0) - run.Position(down->placement.front());
    offset = {o.x, 0, o.z};
  }
  run.TranslateRoot(Vector3{0, halfHeight, 0} + offset);
  if (const SideModel* bottom = FirstSide(FaceType::Bottom))
    for (int c : bottom->placement) {
      if (c == kMissing) continue;
      const Vector3 p = run.Position(c);
      bonusBridgePoints.push_back({RoundHalfEven(p.x), 0, p.z});
    }

  std::vector<int> lastDetached;
  for (ShapeMoveDirection d : sequence.directions) {
    // Shape::SimulateUnfold: the roll over the bounding box's bottom edge on the side of d.
    const Vector3 e = boxed ? run.ColliderBounds().extents : Vector3{0.5f, 0.5f, 0.5f};
    const bool sideways = d == ShapeMoveDirection::Left || d == ShapeMoveDirection::Right;
    const Vector3 p = run.Position(0);
    const Vector3 pivot = Vector3{p.x, 0, p.z} + GetDirection(d) * (sideways ? e.x : e.z);
    run.RotateRootAround(pivot, GetRotateAmount(d) / 90.0f, 90.0f);
    if (const SideModel* side = FirstSide(GetOpposite(UpFace(run))))
      run.Detach(*side, lastDetached);
    par += static_cast<int>(lastDetached.size());
    for (int f : lastDetached) {
      const Vector3 at = run.Position(f);
      path.push_back({at.x, 0, at.z});
      hpath.push_back({at.x, 0, at.z});
    }
  }
  Vector3 q = startPos;
  if (lastDetached.empty()) {
    Log::Error("Shape::Simulate - the last roll of the sequence laid no face");
  } else {
    const int n = static_cast<int>(lastDetached.size());
    q = run.Position(lastDetached[static_cast<size_t>(seed.GetRandom(0, n, RandomReason::Unfold))]);
  }
  return {RoundHalfEven(q.x), q.y, RoundHalfEven(q.z)};
}

FaceType ShapeRollModel::UpFace(const Run& run) {
  // Shape::RecalculateUp.
  const Vector3 up = Vector3::Up();
  if (VectorsEqual(run.RootAxis(Vector3::Up()), up)) return FaceType::Top;
  if (VectorsEqual(-run.RootAxis(Vector3::Up()), up)) return FaceType::Bottom;
  if (VectorsEqual(run.RootAxis(Vector3::Forward()), up)) return FaceType::Forward;
  if (VectorsEqual(-run.RootAxis(Vector3::Forward()), up)) return FaceType::Back;
  if (VectorsEqual(run.RootAxis(Vector3::Right()), up)) return FaceType::Right;
  if (VectorsEqual(-run.RootAxis(Vector3::Right()), up)) return FaceType::Left;
  return FaceType::None;
}

}  // namespace brevant
