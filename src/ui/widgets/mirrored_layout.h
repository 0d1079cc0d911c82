// Mirroring a layout left for right, for languages that read right to left.
#pragma once

namespace brevant {

class RectTransform;
enum class TextAnchor;

// Mirrors a rectangle's place in its parent: its anchors, pivot and offset, left for right.
void MirrorHorizontally(RectTransform& r);
// Left alignment for right and right for left; centred stays centred.
TextAnchor MirroredAlignment(TextAnchor a);

}  // namespace brevant
