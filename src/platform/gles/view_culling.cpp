// Box against view volume in clip space.
#include "platform/gles/view_culling.h"

namespace brevant {

bool OutsideView(const Matrix4x4& clip, const Bounds& worldBox) {
  // For each plane of -w <= x, y, z <= w: a bit when the corner is beyond it.
  unsigned allBeyond = 0x3F;
  const Vector3 c = worldBox.center, e = worldBox.extents;
  for (int i = 0; i < 8; ++i) {
    const Vector3 p = c + Vector3{(i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z};
    float v[4];
    for (int row = 0; row < 4; ++row)
      v[row] =
          clip.At(row, 0) * p.x + clip.At(row, 1) * p.y + clip.At(row, 2) * p.z + clip.At(row, 3);
    const float w = v[3];
    if (w <= 0) return false;  // behind a perspective eye: the planes do not sort it out
    unsigned beyond = 0;
    if (v[0] < -w) beyond |= 1;
    if (v[0] > w) beyond |= 2;
    if (v[1] < -w) beyond |= 4;
    if (v[1] > w) beyond |= 8;
    if (v[2] < -w) beyond |= 16;
    if (v[2] > w) beyond |= 32;
    allBeyond &= beyond;
    if (!allBeyond) return false;
  }
  return allBeyond != 0;
}

}  // namespace brevant
