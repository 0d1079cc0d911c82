// brevant-cli gif: encodes PNG or PPM frames into a looping GIF with the game's encoder.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "capture/frame_file.h"
#include "capture/gif_encoding_job.h"
#include "capture/parallel_frames.h"
#include "command.h"

namespace brevant::cli {
namespace {

struct GifRequest {
  std::vector<std::string> frames;
  std::string output;
  GifSettings settings;
};

int FlagValue(const Args& args, std::size_t& i, const std::string& flag, long long lo,
              long long hi) {
  if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
  const long long v = ParseInteger(args[++i], flag);
  if (v < lo || v > hi) {
    throw UsageError(flag + " must be from " + std::to_string(lo) + " to " + std::to_string(hi) +
                     ", got " + args[i]);
  }
  return static_cast<int>(v);
}

GifRequest Parse(const Args& args) {
  GifRequest request;
  request.settings.delayMs = 30;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o") {
      if (i + 1 >= args.size()) throw UsageError("-o needs a file name");
      request.output = args[++i];
    } else if (a == "--quality") {
      request.settings.quality = FlagValue(args, i, a, 1, 30);
    } else if (a == "--delay") {
      request.settings.delayMs = 10 * FlagValue(args, i, a, 0, 65535);
    } else if (a.size() > 1 && a[0] == '-') {
      throw UsageError("unknown option '" + a + "'");
    } else {
      request.frames.push_back(a);
    }
  }
  if (request.frames.empty()) throw UsageError("no frames given");
  if (request.output.empty()) throw UsageError("no output file given (-o OUT.gif)");
  return request;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "brevant-cli gif: %s\n", message.c_str());
  return 1;
}

// The output may replace a regular file or take a new name in an existing folder, nothing else:
// never a folder, a device, a pipe, or whatever a symbolic link points at.
std::string OutputProblem(const std::filesystem::path& out) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(out, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return out.string() + ": exists and is not a regular file";
  }
  const std::filesystem::path folder = out.has_parent_path() ? out.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, ec))
    return out.string() + ": no such folder " + folder.string();
  return {};
}

int Run(const Args& args) {
  const GifRequest request = Parse(args);
  const std::filesystem::path out = request.output;
  if (const std::string problem = OutputProblem(out); !problem.empty()) return Fail(problem);

  // Every file is decoded first, side by side, and the encoder then takes them all at once.
  std::vector<FrameFileResult> read(request.frames.size());
  ForEachFrameInParallel(read.size(),
                         [&](std::size_t i) { read[i] = ReadFrameFile(request.frames[i]); });
  std::vector<FrameImage> frames;
  frames.reserve(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (!read[i].frame) return Fail(read[i].error);
    const FrameImage& first = frames.empty() ? *read[i].frame : frames.front();
    if (read[i].frame->width != first.width || read[i].frame->height != first.height) {
      return Fail(request.frames[i] + ": " + std::to_string(read[i].frame->width) + "x" +
                  std::to_string(read[i].frame->height) + " differs from the first frame's " +
                  std::to_string(first.width) + "x" + std::to_string(first.height));
    }
    frames.push_back(std::move(*read[i].frame));
  }
  const int width = frames.front().width;
  const int height = frames.front().height;
  std::unique_ptr<GifEncodingJob> job =
      GifEncodingJob::Start(request.settings, out, std::move(frames));
  job->Join();
  if (!job->Finished()) return Fail(out.string() + ": the GIF could not be written");
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(out, ec);
  std::printf("%s: %d frames, %dx%d, %llu bytes\n", out.string().c_str(), job->FramesWritten(),
              width, height, static_cast<unsigned long long>(bytes));
  return 0;
}

const bool registered = RegisterCommand({"gif", "FRAME... -o OUT.gif [--quality N] [--delay CS]",
                                         "encode PNG/PPM frames as a looping GIF (quality 1-30, "
                                         "default 10; delay in 1/100 s, default 3)",
                                         &Run});

}  // namespace
}  // namespace brevant::cli
