// Particle motion and ageing.
#include "platform/render/particles.h"

#include <algorithm>

#include "platform/scene/frame_time.h"

namespace brevant {

// Emit appends a particle of age zero, and Update moves, ages and then drops them. The emitted
// count keeps growing: neither expiry nor Clear lowers it.
void ParticleEmitter::Emit(const EmitParams& p) {
  particles_.push_back({p.position, p.velocity, p.size, p.lifetime, 0, p.color});
  ++emitted_;
}

void ParticleEmitter::Update() {
  float dt = Time::deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  // Ageing comes first, so a particle goes in the same Update in which its age reaches its
  // lifetime.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
}

}  // namespace brevant
