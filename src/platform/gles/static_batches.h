// Static renderers drawn merged: a camera's static renderers that share a parent, a material and
// a patch of ground go into one mesh in the parent's space, without the faces that camera can
// never see, and the mesh is made again only when one of them changes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/mesh.h"

namespace brevant {

class Camera;
class Material;
class Renderer;
class Transform;

class StaticBatches {
 public:
  struct Batch {
    const Transform* parent = nullptr;  // drawn with its matrix; null: the mesh is in world space
    const Material* material = nullptr;
    const Renderer* first = nullptr;  // a member, for the draw order and layer
    MeshRef mesh;                     // in the parent's space
    Bounds localBounds;               // of the mesh, in the parent's space
  };

  // Brings the camera's batches up to date with `members` (its static, opaque renderers in
  // draw order) and returns them; a batch whose members all stand as they did is kept.
  const std::vector<const Batch*>& Update(const Camera& camera,
                                          const std::vector<const Renderer*>& members);
  // Drops the batches no camera has asked for in the last kKeepUnused calls: a camera that draws
  // only now and then (the recording camera, 15 times a second) keeps its batches between draws.
  void EndFrame();
  static constexpr int kKeepUnused = 60;

 private:
  // What a batch was made from: when every part matches, the mesh still holds.
  struct Part {
    const Renderer* renderer;
    MeshRef mesh;  // held, so no other mesh can take its address meanwhile
    std::size_t vertices, indices;
    std::uint64_t placement;
    bool operator==(const Part&) const = default;
  };
  struct Entry {
    Batch batch;
    std::vector<Part> parts;
    Vector3 view;  // the camera's forward when the faces were chosen
    bool used = false;
    int unused = 0;  // calls of EndFrame since it was last used
  };
  // Camera, parent, material and the ground patch of the parent's space.
  using Key = std::tuple<const Camera*, const Transform*, const Material*, int, int>;
  void Rebuild(Entry& e, const std::vector<const Renderer*>& members, const Camera& camera);

  std::map<Key, Entry> entries_;
  std::map<Key, std::vector<const Renderer*>> groups_;  // this call's members, by batch
  std::vector<const Batch*> out_;
};

}  // namespace brevant
