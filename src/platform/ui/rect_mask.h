// Clips what is drawn under an object to its rectangle, and pointer hits with it (scroll views).
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class RectMask2D : public ComponentOf<RectMask2D> {};

}  // namespace brevant
