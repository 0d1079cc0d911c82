// Reading shape kinds and building their templates from unit cubes.
#include "puzzle/shape_content.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/outside_file.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/face_look.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

bool ParseDirection(const std::string& s, ShapeMoveDirection& out) {
  for (ShapeMoveDirection d : kRollDirections)
    if (ToString(d) == s) {
      out = d;
      return true;
    }
  return false;
}

bool ParseDifficulty(const std::string& s, ShapeDifficulty& out) {
  for (ShapeDifficulty d : {ShapeDifficulty::Easy, ShapeDifficulty::Medium, ShapeDifficulty::Hard})
    if (ToString(d) == s) {
      out = d;
      return true;
    }
  return false;
}

struct FaceDirection {
  FaceType face;
  std::array<int, 3> normal;
  Vector3 euler;  // turns +z onto the normal
};

constexpr std::array<FaceDirection, 6> kFaceDirections = {{
    {FaceType::Top, {0, 1, 0}, {-90, 0, 0}},
    {FaceType::Bottom, {0, -1, 0}, {90, 0, 0}},
    {FaceType::Left, {-1, 0, 0}, {0, 270, 0}},
    {FaceType::Right, {1, 0, 0}, {0, 90, 0}},
    {FaceType::Forward, {0, 0, 1}, {0, 0, 0}},
    {FaceType::Back, {0, 0, -1}, {0, 180, 0}},
}};

// Face visuals show on the side their forward axis points to: an outer face outwards, its twin
// into the shape. The twin's square sits a hair further in, so from inside a hollowed shape it
// is drawn over the back of the outer face.
constexpr float kTwinInset = 0.01f;
MeshRef ForwardFacingQuad(float inset) {
  auto m = std::make_shared<Mesh>(*Mesh::Quad());
  m->name = inset > 0 ? "TwinFace" : "Face";
  for (Vector3& v : m->vertices) v.z = inset;
  for (Vector3& n : m->normals) n = {0, 0, 1};
  for (size_t i = 0; i + 2 < m->indices.size(); i += 3)
    std::swap(m->indices[i + 1], m->indices[i + 2]);
  return m;
}

Vector3 ToVector(const std::array<int, 3>& a) {
  return {static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(a[2])};
}

// Reads the list of sequences under `key` (absent: none); false after logging an unknown direction.
bool ParseSequences(const nlohmann::json& j, const char* key, const std::string& name,
                    std::vector<ShapeUnfoldSequence>& out) {
  for (const auto& seq : j.value(key, nlohmann::json::array())) {
    ShapeUnfoldSequence s;
    for (const auto& dir : seq) {
      ShapeMoveDirection md;
      if (!dir.is_string() || !ParseDirection(dir.get<std::string>(), md)) {
        Log::Error("Shapes - " + name + " has a sequence with an unknown direction");
        return false;
      }
      s.directions.push_back(md);
    }
    out.push_back(std::move(s));
  }
  return true;
}

// A shape is a handful of cubes around its origin: coordinates past these are damage, and would
// overflow the sums that find a cube's neighbours.
constexpr std::int64_t kMaxCubeCoordinate = 64;
constexpr std::size_t kMaxCubes = 64;

std::optional<std::vector<ShapeDefinition>> ParseShapeDocument(const std::string& jsonText) {
  nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.contains("shapes") || !doc["shapes"].is_array()) {
    Log::Error("Shapes - the shape content is not a JSON object with a \"shapes\" list");
    return std::nullopt;
  }
  std::vector<ShapeDefinition> out;
  for (const auto& j : doc["shapes"]) {
    ShapeDefinition d;
    std::string name = j.value("name", "");
    if (!ParseShapeType(name, d.shapeType)) {
      Log::Error("Shapes - unknown shape kind '" + name + "'");
      return std::nullopt;
    }
    std::string difficulty = j.value("difficulty", "Easy");
    if (!ParseDifficulty(difficulty, d.difficulty)) {
      Log::Error("Shapes - " + name + " has an unknown difficulty '" + difficulty + "'");
      return std::nullopt;
    }
    d.minimumHole = j.value("minimumHole", 0);
    d.maxPerPallette = j.value("maxPerPallette", 5);
    std::set<std::array<int, 3>> seen;
    for (const auto& c : j.value("cubes", nlohmann::json::array())) {
      const auto inReach = [](const nlohmann::json& v) {
        return v.is_number_integer() && v.get<std::int64_t>() >= -kMaxCubeCoordinate &&
               v.get<std::int64_t>() <= kMaxCubeCoordinate;
      };
      if (!c.is_array() || c.size() != 3 || !inReach(c[0]) || !inReach(c[1]) || !inReach(c[2])) {
        Log::Error("Shapes - " + name + " has a cube that is not three whole numbers from " +
                   std::to_string(-kMaxCubeCoordinate) + " to " +
                   std::to_string(kMaxCubeCoordinate));
        return std::nullopt;
      }
      std::array<int, 3> cube{c[0].get<int>(), c[1].get<int>(), c[2].get<int>()};
      if (seen.insert(cube).second) d.cubes.push_back(cube);
    }
    if (d.cubes.empty() || d.cubes.size() > kMaxCubes) {
      Log::Error("Shapes - " + name + " has " + std::to_string(d.cubes.size()) +
                 " cubes; a shape has from 1 to " + std::to_string(kMaxCubes));
      return std::nullopt;
    }
    if (!ParseSequences(j, "unfoldSequences", name, d.unfoldSequences) ||
        !ParseSequences(j, "genericSequences", name, d.genericSequences))
      return std::nullopt;
    // A kind's own generic list stands in for the shared one, index for index.
    if (!d.genericSequences.empty() && d.genericSequences.size() < 4) {
      Log::Error("Shapes - " + name + " has fewer than four generic sequences");
      return std::nullopt;
    }
    out.push_back(std::move(d));
  }
  return out;
}

}  // namespace

std::optional<std::vector<ShapeDefinition>> ParseShapeDefinitions(const std::string& jsonText) {
  // A value of the wrong type anywhere is a damaged content file, not a crash.
  try {
    return ParseShapeDocument(jsonText);
  } catch (const nlohmann::json::exception& e) {
    Log::Error(std::string("Shapes - a value of the wrong type: ") + e.what());
    return std::nullopt;
  }
}

std::optional<std::vector<ShapeDefinition>> LoadShapeDefinitions(
    const std::filesystem::path& file) {
  const OutsideFile read = ReadOutsideFile(file, OutsideFileKind::Content);
  if (!read.ok()) {
    Log::Error("Shapes - " + read.error);
    return std::nullopt;
  }
  return ParseShapeDefinitions(read.Text());
}

Shape* BuildShapeTemplate(Scene& scene, const ShapeDefinition& def,
                          const ShapeMaterials& materials) {
  std::set<std::array<int, 3>> filled(def.cubes.begin(), def.cubes.end());
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const auto& c : def.cubes) {
    lo = Min(lo, ToVector(c) - Vector3::One() * 0.5f);
    hi = Max(hi, ToVector(c) + Vector3::One() * 0.5f);
  }
  const Vector3 origin = (lo + hi) * 0.5f;

  GameObject* root = scene.CreateTemplate(std::string(ToString(def.shapeType)));
  root->layer = Layers::NameToLayer(SHAPES_LAYER);
  Shape* shape = root->AddComponent<Shape>();
  shape->shapeType = def.shapeType;
  shape->difficulty = def.difficulty;
  shape->minimumHole = def.minimumHole;
  shape->maxPerPallette = def.maxPerPallette;
  shape->unfoldSequences = def.unfoldSequences;
  shape->genericSequences = def.genericSequences;
  shape->externalMaterial = materials.external;
  shape->internalMaterial = materials.internal;

  // The bounding box gives the roll pivot and footprint; as a trigger it blocks no cell.
  BoxCollider* box = root->AddComponent<BoxCollider>();
  box->size = hi - lo;
  box->isTrigger = true;
  shape->_collider = box;

  GameObject* pick = scene.CreateObject("PaletteCollider", &root->transform());
  pick->layer = Layers::NameToLayer(PALLETTE_SHAPES_LAYER);
  BoxCollider* pickBox = pick->AddComponent<BoxCollider>();
  pickBox->size = hi - lo;
  pickBox->isTrigger = true;
  shape->paletteCollider = pickBox;

  GameObject* inner = scene.CreateObject("InternalFaces", &root->transform());
  shape->internalFacesRoot = &inner->transform();

  MeshRef quad = ForwardFacingQuad(0), twinQuad = ForwardFacingQuad(kTwinInset);
  for (const FaceDirection& fd : kFaceDirections) {
    Side side;
    side.face = fd.face;
    std::vector<std::array<int, 3>> exposed;
    for (const auto& c : def.cubes) {
      std::array<int, 3> n{c[0] + fd.normal[0], c[1] + fd.normal[1], c[2] + fd.normal[2]};
      if (!filled.count(n)) exposed.push_back(c);
    }
    const Vector3 normal = ToVector(fd.normal);
    // Outermost faces first, then by position, so the stored order is stable.
    std::sort(exposed.begin(), exposed.end(), [&](const auto& a, const auto& b) {
      float da = Dot(ToVector(a), normal), db = Dot(ToVector(b), normal);
      return da != db ? da > db : a < b;
    });
    const float outermost = exposed.empty() ? 0 : Dot(ToVector(exposed.front()), normal);
    std::string sideName(ToString(fd.face));
    std::vector<std::pair<std::array<int, 3>, Transform*>> contacts;
    for (size_t i = 0; i < exposed.size(); ++i) {
      Vector3 at = ToVector(exposed[i]) - origin + normal * 0.5f;
      std::string index = std::to_string(i);

      GameObject* face = scene.CreateObject("Face " + sideName + " " + index, &root->transform());
      face->transform().SetLocalPosition(at);
      face->transform().SetLocalEulerAngles(fd.euler);
      face->transform().SetLocalScale(Vector3::One() * FaceLook::kAttachedScale);
      auto* r = face->AddComponent<Renderer>();
      r->mesh = quad;
      r->sharedMaterial = materials.external;
      r->meshScaleRule = &FaceLook::MeshScale;  // still covers a tile once the face is laid
      // A laid face blocks its cell; while attached the collider is off.
      auto* blocker = face->AddComponent<BoxCollider>();
      blocker->size = {1, 1, 0.02f};
      blocker->SetEnabled(false);
      side.detachFaces.push_back(&face->transform());

      GameObject* twin = scene.CreateObject("Inner " + sideName + " " + index, &inner->transform());
      twin->transform().SetLocalPosition(at);
      twin->transform().SetLocalEulerAngles(fd.euler + Vector3{0, 180, 0});
      if (fd.face == FaceType::Top || fd.face == FaceType::Bottom)
        twin->transform().SetLocalEulerAngles(-fd.euler);
      auto* tr = twin->AddComponent<Renderer>();
      tr->mesh = twinQuad;
      tr->sharedMaterial = materials.internal;
      side.reverseFaces.push_back(&twin->transform());

      if (Dot(ToVector(exposed[i]), normal) == outermost) {
        GameObject* contact =
            scene.CreateObject("Contact " + sideName + " " + index, &root->transform());
        contact->transform().SetLocalPosition(at);
        contacts.emplace_back(exposed[i], &contact->transform());
      }
    }
    // Contact points rearmost first (smallest z), then by x and y. A shape is dropped with its
    // first contact point on a tile the previous shape laid last; when that point is the
    // footprint's only rearmost cell, the rest of the footprint lies ahead of the tile.
    std::sort(contacts.begin(), contacts.end(), [](const auto& a, const auto& b) {
      const auto& [ax, ay, az] = a.first;
      const auto& [bx, by, bz] = b.first;
      return std::tie(az, ax, ay) < std::tie(bz, bx, by);
    });
    for (const auto& c : contacts) side.placement.push_back(c.second);
    side.LoadRenderers();
    shape->sides.push_back(std::move(side));
  }
  // Everything on the board layer, so laid faces are on the placement mask; the palette moves a
  // shape to its own layer while it sits in a slot.
  shape->SetLayer(Layers::NameToLayer(SHAPES_LAYER), nullptr);
  pick->layer = Layers::NameToLayer(PALLETTE_SHAPES_LAYER);
  return shape;
}

std::vector<Shape*> BuildShapeTemplates(Scene& scene, const std::vector<ShapeDefinition>& defs,
                                        const ShapeMaterials& materials) {
  std::vector<Shape*> out;
  for (const ShapeDefinition& d : defs) out.push_back(BuildShapeTemplate(scene, d, materials));
  return out;
}

}  // namespace brevant
