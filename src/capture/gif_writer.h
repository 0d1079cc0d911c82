// GIF89a writer: NeuQuant palettes without dithering, LZW image data, looping and frame delays;
// frames after the first as the rectangle that changed, unchanged pixels transparent.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "capture/frame_image.h"
#include "capture/neuquant.h"

namespace brevant {

// What an encoding is asked for; the defaults are the game's.
struct GifSettings {
  int paletteSize = 256;       // colours a frame, 2..256
  int quality = 10;            // NeuQuant trains on every quality-th pixel; 1 is best, slowest
  bool staticPalette = false;  // the first frame's palette for every frame
  int repeat = 0;              // loop count, 0 = for ever; below 0 writes no looping extension
  int delayMs = 30;            // each frame's delay
  int finalDelayMs = -1;       // the last frame's (a held finish); below 0 the same as the others
  int maxSize = 0;             // bytes; frames that would reach it are refused; 0 = no limit
};

// Builds one GIF file in memory. Set everything before Start; then AddFrame or AddFrames for the
// frames and Finish for the trailer. Bytes() is a complete GIF only after Finish.
//
// The first frame is written whole. Each later frame is written as the smallest rectangle that
// holds every pixel that differs from the frame before, over that frame (nothing is disposed of);
// inside it the pixels that did not change are given the transparent index, so the picture
// shown stays what it was there. Those palettes are trained on the changed pixels alone and keep
// the last entry of the table free for the transparent index.
class GifWriter {
 public:
  GifWriter();
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  // Refuses (logs, keeps the old size, returns false) a size outside 2..256.
  bool SetPaletteSize(int size);
  void SetQuality(int quality);  // below 1 counts as 1
  void SetStaticPalette(bool on) { staticPalette_ = on; }
  void SetRepeat(int repeat) { repeat_ = repeat; }
  // Stored in hundredths of a second, rounded to nearest with halves to even (25 ms -> 2).
  void SetDelay(int milliseconds);
  // The delay of the file's last frame, set by Finish (a loop that rests on its finish); below 0
  // it keeps the delay every frame has.
  void SetFinalDelay(int milliseconds) { finalDelayMs_ = milliseconds; }
  void SetMaxSize(int bytes) { maxSize_ = bytes; }
  // Fixes the frame size; otherwise the first frame's is taken (320 × 240 if it has none).
  // Frames of another size are cropped or padded with black from the top-left corner.
  void SetFrameSize(int width, int height);
  // Applies every setting of `settings` in the order above; false if the palette size was refused.
  bool Apply(const GifSettings& settings);

  // Begins a new file; false when even the signature would reach the size limit.
  bool Start();
  // Adds one frame; false when it was refused (the size limit, or no Start).
  bool AddFrame(const FrameImage& frame);
  // Adds the frames in order, encoding them side by side on the cores; returns how many were
  // added before one was refused (all of them when none was).
  int AddFrames(std::span<const FrameImage> frames);
  // Writes the trailer.
  void Finish();

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  int FramesWritten() const { return framesWritten_; }

 private:
  // The frame as packed top-down RGB of the file's size.
  std::vector<std::uint8_t> TopDownRgb(const FrameImage& frame) const;
  // Everything one frame writes, from its graphic control extension to its image data (with the
  // screen descriptor, global table and looping extension before them for the file's first);
  // `previous` is the frame before, null for the first. Reads only settings and the static
  // palette, so frames may be encoded on several threads at once.
  // `delayAt` gets the place of the frame's delay in the block.
  std::vector<std::uint8_t> EncodeFrame(const std::vector<std::uint8_t>& rgb,
                                        const std::vector<std::uint8_t>* previous,
                                        std::size_t* delayAt) const;
  void PutFileHead(std::vector<std::uint8_t>& block, const NeuQuant& network) const;
  // Neurons of a palette; one fewer than the palette size at 256 when the table must keep an
  // entry for the transparent index.
  int NetworkSize(bool keepTransparentEntry) const;
  bool Accept(const std::vector<std::uint8_t>& block);

  int paletteSize_ = 256;
  int quality_ = 10;
  bool staticPalette_ = false;
  int repeat_ = -1;
  int delayHundredths_ = 0;
  int finalDelayMs_ = -1;
  int maxSize_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool sizeSet_ = false;

  bool started_ = false;
  bool refused_ = false;
  int framesWritten_ = 0;
  std::shared_ptr<const NeuQuant> staticNetwork_;  // the first frame's, in static palette mode
  std::vector<std::uint8_t> previous_;             // the last frame added, as TopDownRgb gave it
  std::vector<std::uint8_t> bytes_;
  std::size_t lastDelayAt_ = 0;  // where in bytes_ the last frame's delay is written
};

}  // namespace brevant
