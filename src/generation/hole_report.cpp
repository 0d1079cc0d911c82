// JSON and text map of a built hole.
#include "generation/hole_report.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hint_tile.h"
#include "puzzle/hole.h"

namespace brevant {
namespace {

using nlohmann::json;

json Vec(Vector3 v) { return json::array({v.x, v.y, v.z}); }

json Vecs(const std::vector<Vector3>& vs) {
  json a = json::array();
  for (Vector3 v : vs) a.push_back(Vec(v));
  return a;
}

// Height is dropped, so everything standing over the same x and z falls into one map cell.
std::pair<int, int> Cell(Vector3 p) { return {RoundToInt(p.x), RoundToInt(p.z)}; }

}  // namespace

// Null list entries are not tested here, so every land tile and bridge listed must still exist, as
// must both markers. The record mixes frames: parPath, land and markers are world points, while
// unfoldPlaces are offsets from the start marker, as GenerateHole stores them.
json HoleJson(const Hole& h) {
  json j;
  j["hole"] = h.hole;
  j["holeType"] = std::string(ToString(h.holeType));
  j["palletteUsed"] = h.palletteUsed;
  json order = json::array();
  for (ShapeType t : h.shapeOrder) order.push_back(std::string(ToString(t)));
  j["shapeOrder"] = order;
  j["hintSlotOrder"] = h.hintSlotOrder;
  j["parUnfoldSequence"] = h.parUnfoldSequence;
  j["unfoldPlaces"] = Vecs(h.unfoldPlaces);
  j["parPath"] = Vecs(h.parPath);
  j["holeIndex"] = h.holeIndex;
  j["distance"] = h.distance;
  j["start"] = Vec(h.startPosition->position());
  j["end"] = Vec(h.endPosition->position());
  json ground = json::array();
  for (const GroundPiece* g : h.groundPieces) ground.push_back(Vec(g->transform().position()));
  j["ground"] = ground;
  json bridges = json::array();
  for (const Transform* b : h.bridgePieces) bridges.push_back(Vec(b->position()));
  j["bridges"] = bridges;
  j["gaps"] = Vecs(h.obstacleGaps);
  return j;
}

std::string HoleMap(const Hole& h) {
  std::map<std::pair<int, int>, char> cells;
  auto put = [&cells](Vector3 p, char c) { cells[Cell(p)] = c; };
  for (const GroundPiece* g : h.groundPieces)
    put(g->transform().position(), g->transform().position().y < -0.5f ? ',' : '#');
  for (const Transform* b : h.bridgePieces) put(b->position(), '=');
  for (Vector3 g : h.obstacleGaps) put(g, 'x');
  for (const auto& [step, tiles] : h.shapeHints)
    for (const HintTile* t : tiles)
      if (t) put(t->transform().position(), static_cast<char>('1' + std::min(step, 8)));
  for (const HintTile* t : h.hintPieces)
    if (t) put(t->transform().position(), '1');
  put(h.startPosition->position(), 'S');
  put(h.endPosition->position(), 'E');

  int minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  bool first = true;
  for (const auto& [c, ch] : cells) {
    if (first) {
      minX = maxX = c.first;
      minZ = maxZ = c.second;
      first = false;
    }
    minX = std::min(minX, c.first);
    maxX = std::max(maxX, c.first);
    minZ = std::min(minZ, c.second);
    maxZ = std::max(maxZ, c.second);
  }
  std::string out = "hole " + std::to_string(h.hole) + " (" + std::string(ToString(h.holeType)) +
                    "), x " + std::to_string(minX) + ".." + std::to_string(maxX) + ", z " +
                    std::to_string(minZ) + ".." + std::to_string(maxZ) + " (+z up)\n";
  for (int z = maxZ; z >= minZ; --z) {
    char label[16];
    std::snprintf(label, sizeof label, "%5d ", z);
    out += label;
    for (int x = minX; x <= maxX; ++x) {
      auto it = cells.find({x, z});
      out += it == cells.end() ? ' ' : it->second;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';
  }
  out +=
      "legend: S start  E end  1-3 solution tiles of shape 1-3  # land  , sunken edge  = bridge  x "
      "gap\n";
  out += "palette:";
  for (size_t i = 0; i < h.palletteUsed.size(); ++i)
    out += " [" + std::to_string(i) + "] " +
           std::string(ToString(static_cast<ShapeType>(h.palletteUsed[i])));
  out += "\nsolution:";
  for (size_t i = 0; i < h.shapeOrder.size(); ++i) {
    out += " " + std::to_string(i + 1) + "=" + std::string(ToString(h.shapeOrder[i]));
    if (i < h.hintSlotOrder.size()) out += " (slot " + std::to_string(h.hintSlotOrder[i]);
    if (i < h.parUnfoldSequence.size())
      out += ", sequence " + std::to_string(h.parUnfoldSequence[i]);
    out += ")";
  }
  out += "\n";
  return out;
}

}  // namespace brevant
