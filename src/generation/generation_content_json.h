// The generation data as JSON for outside tools: generic sequences, easy shapes and curve keys.
#pragma once

#include <nlohmann/json.hpp>

#include "generation/generation_content.h"

namespace brevant {

// {"unfoldSequences": [[dir, …], …], "easyShapes": [type, …], "curves": {name: [[t, v, in, out],
// …]}}
nlohmann::json GenerationContentJson(const GenerationContent& c);

}  // namespace brevant
