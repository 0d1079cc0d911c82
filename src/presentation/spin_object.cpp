// The spinning helper.
#include "presentation/spin_object.h"

#include "platform/math/quaternion.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace brevant {

// Adds up turns and rebuilds the local rotation from the total, so 0.25 turns is 90 degrees.
void SpinObject::Update() {
  time += scene().time().deltaTime * speed;
  transform().SetLocalRotation(Quaternion::AngleAxis(time * 360.0f, Vector3::Up()));
}

}  // namespace brevant
