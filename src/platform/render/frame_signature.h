// A fingerprint of everything a frame of the scene would show: cameras, renderers with their
// meshes, materials and places, particles, and every UI graphic and text as laid out. Two equal
// fingerprints draw the same picture, so the loop may keep the last frame instead of drawing it
// again.
#pragma once

#include <cstdint>
#include <optional>

namespace brevant {

class Scene;

// Also covers the window's size. None while a raw image shows a picture read back from a
// camera (a live preview): what it shows changes without anything here changing.
std::optional<std::uint64_t> FrameSignature(const Scene& scene, int width, int height);

}  // namespace brevant
