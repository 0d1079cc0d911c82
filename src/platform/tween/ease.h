// Ease curves: progress 0..1 in, eased progress out.
#pragma once

namespace brevant {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBounce };

float Evaluate(Ease ease, float t);

}  // namespace brevant
