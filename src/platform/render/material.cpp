// Material property lookups.
#include "platform/render/material.h"

namespace brevant {

// Lookups go through find, so reading an unset name returns the default without adding an entry
// that HasColor would then report.
Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::White() : it->second;
}

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace brevant
