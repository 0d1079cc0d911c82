// Player pictures for tests, written by Pillow (another program's PNG and JPEG writers), plus the
// damaged and oversized files a cloud folder may hold.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_process.h"

namespace brevant::test {

// Writes into `folder`:
//   split.png   64 x 48 PNG, top half red, bottom half blue
//   green.jpg   40 x 30 JPEG, green
//   edge.png    512 x 512 PNG (the largest allowed)
//   wide.png    600 x 10 PNG          tall.jpg   10 x 513 JPEG
//   padded.png  an 8 x 8 PNG followed by 1 MiB of zeros (a file over the byte bound)
//   cut.png     the first half of a 100 x 100 PNG of noise
//   notes.png   a line of text
inline void WritePictureFiles(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const char* script = R"(
import io, os, random, sys
from PIL import Image
out = sys.argv[1]
def at(name): return os.path.join(out, name)
split = Image.new('RGB', (64, 48), (255, 0, 0))
split.paste((0, 0, 255), (0, 24, 64, 48))
split.save(at('split.png'))
Image.new('RGB', (40, 30), (0, 200, 0)).save(at('green.jpg'), quality=95)
Image.new('RGB', (512, 512), (10, 20, 30)).save(at('edge.png'))
Image.new('RGB', (600, 10), (1, 2, 3)).save(at('wide.png'))
Image.new('RGB', (10, 513), (1, 2, 3)).save(at('tall.jpg'))
small = io.BytesIO()
Image.new('RGB', (8, 8), (9, 9, 9)).save(small, 'PNG')
open(at('padded.png'), 'wb').write(small.getvalue() + bytes(1024 * 1024))
random.seed(7)
noise = Image.frombytes('RGB', (100, 100), bytes(random.randrange(256) for _ in range(30000)))
whole = io.BytesIO()
noise.save(whole, 'PNG')
data = whole.getvalue()
open(at('cut.png'), 'wb').write(data[: len(data) // 2])
open(at('notes.png'), 'w').write('not a picture at all\n')
)";
  testing::ProcessResult r =
      testing::RunProcess({"/usr/bin/python3", "-c", script, folder.string()});
  ASSERT_EQ(r.status, 0) << r.err;  // callers check HasFatalFailure()
}

}  // namespace brevant::test
