// A material shared by renderers: a shader name and named colour and float properties.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/math/color.h"

namespace brevant {

class Material {
 public:
  Material() = default;
  explicit Material(std::string n, std::string shaderName = "Flat")
      : name(std::move(n)), shader(std::move(shaderName)) {}

  std::string name;
  std::string shader;

  // "_Color" is the main colour; an unset property reads as white (colours) or 0 (floats).
  Color GetColor(const std::string& property = "_Color") const;
  void SetColor(const std::string& property, Color c) { colors_[property] = c; }
  void SetColor(Color c) { colors_["_Color"] = c; }
  Color color() const { return GetColor("_Color"); }
  bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float v) { floats_[property] = v; }
  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, float>& floats() const { return floats_; }

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
};

using MaterialRef = std::shared_ptr<Material>;
inline MaterialRef MakeMaterial(std::string name, Color color, std::string shader = "Flat") {
  auto m = std::make_shared<Material>(std::move(name), std::move(shader));
  m->SetColor(color);
  return m;
}

}  // namespace brevant
