// A particle emitter: particles emitted one by one, moved and aged each frame.
#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace brevant {

// Callers describe a particle with EmitParams, and the emitter keeps it as a Particle until its
// age reaches its lifetime. The live list is exposed by reference, so emitting, updating or
// clearing can invalidate iterators into it.
struct EmitParams {
  Vector3 position;  // world space
  Vector3 velocity;
  float size = 1;
  float lifetime = 1;
  Color color = Color::White();
};

// Emit fills this by position, so its initialiser depends on the member order.
struct Particle {
  Vector3 position, velocity;
  float size = 1, lifetime = 1, age = 0;
  Color color;
};

class ParticleEmitter : public ComponentOf<ParticleEmitter> {
 public:
  Color startColor = Color::White();
  MaterialRef sharedMaterial;

  void Emit(const EmitParams& p);
  void Clear() { particles_.clear(); }
  const std::vector<Particle>& particles() const { return particles_; }
  int emittedCount() const { return emitted_; }

  void Update() override;

 private:
  // Copied with the component, so a clone starts with its original's live particles.
  std::vector<Particle> particles_;
  int emitted_ = 0;
};

}  // namespace brevant
