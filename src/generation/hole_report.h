// A built hole as data for tools: its record as JSON and a top-down map a level designer reads.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace brevant {

class Hole;

// One object with the hole's fields, the markers' world positions, every land tile and bridge.
nlohmann::json HoleJson(const Hole& h);
// A map with +z up: start, end, solution tiles numbered by shape, land, sunken edges, bridges,
// gaps; then a legend and the palette.
std::string HoleMap(const Hole& h);

}  // namespace brevant
