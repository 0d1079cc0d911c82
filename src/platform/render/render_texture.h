// An off-screen image a camera can draw into, with its pixels readable afterwards.
#pragma once

#include <cstdint>
#include <vector>

namespace brevant {

class RenderTexture {
 public:
  RenderTexture(int w, int h)
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
  // A texture whose pixels are wanted only once drawn and read back (a snapshot kept for a GIF):
  // they stay empty until then, so a ring of snapshots keeps no copy of itself on this side.
  struct Unfilled {};
  RenderTexture(int w, int h, Unfilled) : width(w), height(h) {}

  int width;
  int height;
  // RGBA, 8 bits a channel, rows from the bottom up; filled by the renderer after each draw
  // (the headless backend leaves it cleared), or, for an Unfilled texture, by a read-back.
  std::vector<std::uint8_t> pixels;
  // Handles the desktop renderer keeps for the framebuffer behind this texture.
  unsigned backendHandle = 0;
};

}  // namespace brevant
