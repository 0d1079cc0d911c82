// Merging static renderers: grouping by parent, material and ground patch, the parent-space
// mesh without the faces an orthographic camera only ever sees from behind, and the check that
// a merged mesh is still current.
#include "platform/gles/static_batches.h"

#include <algorithm>
#include <cmath>

#include "platform/math/matrix.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace brevant {
namespace {

// The side of the square patches of the parent's space that a batch covers, in world units:
// small enough that patches far off screen are left out, large enough that a hole's land is a
// handful of draws.
constexpr float kPatch = 8;

float Determinant3(const Matrix4x4& m) {
  return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
         m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
         m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

// The renderer's placement in its parent's space: the product of the local placements below the
// parent, so no inverse rounds it.
Matrix4x4 InParent(const Transform& t) {
  return Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
}

// Directions carried by the inverse transpose, so scaled meshes keep true normals.
Vector3 NormalBy(const Matrix4x4& inverse, Vector3 n) {
  return {inverse.At(0, 0) * n.x + inverse.At(1, 0) * n.y + inverse.At(2, 0) * n.z,
          inverse.At(0, 1) * n.x + inverse.At(1, 1) * n.y + inverse.At(2, 1) * n.z,
          inverse.At(0, 2) * n.x + inverse.At(1, 2) * n.y + inverse.At(2, 2) * n.z};
}

}  // namespace

const std::vector<const StaticBatches::Batch*>& StaticBatches::Update(
    const Camera& camera, const std::vector<const Renderer*>& members) {
  out_.clear();
  for (auto& [key, list] : groups_) list.clear();
  for (const Renderer* r : members) {
    const Transform& t = r->transform();
    Vector3 at = t.parent() ? t.localPosition() : t.position();
    Key key{&camera, t.parent(), r->sharedMaterial.get(),
            static_cast<int>(std::floor(at.x / kPatch)),
            static_cast<int>(std::floor(at.z / kPatch))};
    groups_[key].push_back(r);
  }
  const Vector3 view = camera.transform().forward();
  for (auto it = groups_.begin(); it != groups_.end();) {
    if (it->second.empty()) {
      it = groups_.erase(it);
      continue;
    }
    Entry& e = entries_[it->first];
    e.used = true;
    bool current = e.batch.mesh && e.view == view && e.parts.size() == it->second.size();
    for (size_t i = 0; current && i < it->second.size(); ++i) {
      const Renderer* r = it->second[i];
      r->transform().localToWorldMatrix();  // read, so its next change shows in its version
      Part p{r, r->mesh, r->mesh->vertices.size(), r->mesh->indices.size(),
             r->transform().placementVersion()};
      current = p == e.parts[i];
    }
    if (!current) Rebuild(e, it->second, camera);
    out_.push_back(&e.batch);
    ++it;
  }
  return out_;
}

void StaticBatches::Rebuild(Entry& e, const std::vector<const Renderer*>& members,
                            const Camera& camera) {
  const Renderer& first = *members.front();
  const Transform* parent = first.transform().parent();
  const Material& material = *first.sharedMaterial;
  e.batch.parent = parent;
  e.batch.material = &material;
  e.batch.first = &first;
  e.view = camera.transform().forward();
  e.parts.clear();

  // An orthographic camera looks along one direction everywhere on screen: a face turned away
  // from it is always culled as a back face, so it is left out. Two-sided materials keep all.
  const bool dropBackFaces = camera.orthographic && material.GetFloat("_DoubleSided") <= 0.5f;
  const Matrix4x4 parentWorld = parent ? parent->localToWorldMatrix() : Matrix4x4::Identity();
  const float parentSign = Determinant3(parentWorld) < 0 ? -1.0f : 1.0f;

  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Static batch of " + material.name;
  std::vector<std::uint32_t> remap;
  for (const Renderer* r : members) {
    const Transform& t = r->transform();
    const Mesh& m = *r->mesh;
    const Matrix4x4 place = (parent ? InParent(t) : t.localToWorldMatrix()) * r->MeshToObject();
    const Matrix4x4 normals = place.Inverse();
    const Matrix4x4 toWorld = parentWorld * place;
    const bool mirrored = Determinant3(place) < 0;  // turn the winding back, as GL would
    remap.assign(m.vertices.size(), 0xFFFFFFFFu);
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
      if (a >= m.vertices.size() || b >= m.vertices.size() || c >= m.vertices.size()) continue;
      if (mirrored) std::swap(b, c);
      if (dropBackFaces) {
        Vector3 wa = toWorld.MultiplyPoint3x4(m.vertices[a]),
                wb = toWorld.MultiplyPoint3x4(m.vertices[b]),
                wc = toWorld.MultiplyPoint3x4(m.vertices[c]);
        Vector3 outward = Cross(wb - wa, wc - wa) * parentSign;
        if (Dot(outward, e.view) > 1e-6f * outward.Magnitude()) continue;
      }
      for (std::uint32_t v : {a, b, c}) {
        if (remap[v] == 0xFFFFFFFFu) {
          remap[v] = static_cast<std::uint32_t>(mesh->vertices.size());
          mesh->vertices.push_back(place.MultiplyPoint3x4(m.vertices[v]));
          mesh->normals.push_back(
              NormalBy(normals, v < m.normals.size() ? m.normals[v] : Vector3{0, 1, 0}));
          mesh->uvs.push_back(v < m.uvs.size() ? m.uvs[v] : Vector2{});
        }
        mesh->indices.push_back(remap[v]);
      }
    }
    t.localToWorldMatrix();
    e.parts.push_back({r, r->mesh, m.vertices.size(), m.indices.size(), t.placementVersion()});
  }
  e.batch.localBounds = mesh->LocalBounds();
  e.batch.mesh = std::move(mesh);
}

void StaticBatches::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    e.unused = e.used ? 0 : e.unused + 1;
    e.used = false;
    if (e.unused > kKeepUnused) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace brevant
