// A shape's faces, contact points and bounding box as plain numbers, rolled through an unfold
// sequence the way a copy of the shape rolls in the scene: the same matrix and quaternion
// arithmetic in the same order, so the cells it lays come out bit for bit as a scene copy's
// would, without making, rolling and freeing that copy.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"
#include "puzzle/shape_unfold_sequence.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class SeedRandom;
class Shape;
class Transform;

class ShapeRollModel {
 public:
  // Reads the shape as it stands, as Instantiate would copy it.
  explicit ShapeRollModel(const Shape& shape);

  // The shape dropped with its first bottom contact point over `startPos` and rolled along
  // `sequence`: every laid face's cell goes to `path` and `hpath` (par counts them), the cells
  // under the bottom face at the drop to `bonusBridgePoints`; one draw of `seed` picks the laid
  // face of the last roll where the next shape starts, which is returned.
  Vector3 Simulate(const ShapeUnfoldSequence& sequence, Vector3 startPos, SeedRandom& seed,
                   int& par, std::vector<Vector3>& hpath, std::vector<Vector3>& path,
                   std::vector<Vector3>& bonusBridgePoints) const;

 private:
  static constexpr int kNoParent = -1;  // a node at the top of the scene (a laid face)
  static constexpr int kMissing = -1;   // a reference the shape leaves empty
  // A transform: node 0 is the shape's root, every other node's parent comes before it.
  struct Node {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    int parent = kNoParent;
  };
  struct Face {
    int node = kMissing;
    bool placeholder = false;  // counts as laid but never leaves the shape
  };
  struct SideModel {
    FaceType face = FaceType::None;
    std::vector<int> placement;  // contact points, in order
    std::vector<Face> faces;     // detach faces, in order
  };
  class Run;

  // The node of `t`, added with its parents when new.
  int AddNode(const Transform* t, const Transform& root,
              std::unordered_map<const Transform*, int>& index);
  // Shape::GetSideFromFace takes the first side of a face, GetPlacementOffset the last.
  const SideModel* FirstSide(FaceType f) const;
  const SideModel* LastSide(FaceType f) const;
  static FaceType UpFace(const Run& run);

  std::vector<Node> nodes_;
  std::vector<SideModel> sides_;
  int colliderNode_ = kMissing;
  Bounds colliderBox_;  // in the collider's own space
  FaceType startUp_ = FaceType::Top;
};

}  // namespace brevant
