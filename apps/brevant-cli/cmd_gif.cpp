// brevant-cli gif: encodes PNG or PPM frames into a looping GIF with the game's encoder.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "capture/frame_file.h"
#include "capture/gif_encoding_job.h"
#include "command.h"
#include "platform/background_work.h"

namespace brevant::cli {
namespace {

// Parses the command line into one request, vets the output path, then hands the frames one at a
// time to an encoding job that is started before the first file is read. Misuse of the command
// line throws UsageError, while a failure found after that goes through Fail, which prints one
// line to stderr and gives exit status 1. All frames must share the first one's size, and the job
// is joined before its result is asked for.
struct GifRequest {
  std::vector<std::string> frames;
  std::string output;
  GifSettings settings;
};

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

// A frame file decoded, or why not; running out of memory is named as such, not as a bad file.
FrameFileResult ReadFrame(const std::string& file) {
  try {
    return ReadFrameFile(file);
  } catch (const std::bad_alloc&) {
    return {std::nullopt, file + ": out of memory decoding it"};
  }
}

int Run(const GifRequest& request) {
  const std::filesystem::path out = request.output;
  if (const std::string problem = OutputProblem(out); !problem.empty()) return Fail(problem);

  // The files are decoded a batch at a time, side by side, while the encoder works through the
  // batch before: at most a few batches of frames are held at once, however many files there are.
  const std::size_t batchSize = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 4, 16);
  std::unique_ptr<GifEncodingJob> job =
      GifEncodingJob::Start(request.settings, out, static_cast<int>(request.frames.size()));
  int width = 0;
  int height = 0;
  std::vector<FrameFileResult> read;
  for (std::size_t from = 0; from < request.frames.size(); from += batchSize) {
    const std::size_t count = std::min(batchSize, request.frames.size() - from);
    read.assign(count, FrameFileResult{});
    ParallelFor(count, [&](std::size_t i) { read[i] = ReadFrame(request.frames[from + i]); });
    for (std::size_t i = 0; i < count; ++i) {
      const std::string& file = request.frames[from + i];
      if (!read[i].frame) return Fail(read[i].error);
      if (width == 0) {
        width = read[i].frame->width;
        height = read[i].frame->height;
      } else if (read[i].frame->width != width || read[i].frame->height != height) {
        return Fail(file + ": " + std::to_string(read[i].frame->width) + "x" +
                    std::to_string(read[i].frame->height) + " differs from the first frame's " +
                    std::to_string(width) + "x" + std::to_string(height));
      }
      job->AddFrame(std::move(*read[i].frame));
    }
    job->WaitForRoom(batchSize);
    if (job->State() != GifJobState::Running) break;
  }
  job->Join();
  if (!job->Finished()) return Fail(out.string() + ": the GIF could not be written");
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(out, ec);
  std::printf("%s: %d frames, %dx%d, %llu bytes\n", out.string().c_str(), job->FramesWritten(),
              width, height, static_cast<unsigned long long>(bytes));
  return 0;
}

const bool registered = RegisterCommand(
    {"gif", "FRAME... -o OUT.gif [--quality N] [--delay CS]",
     "encode PNG/PPM frames as a looping GIF (quality 1-30, "
     "default 10; delay in 1/100 s, default 3)",
     [](CLI::App& command) -> CommandRun {
       auto request = std::make_shared<GifRequest>();
       auto delay = std::make_shared<int>(3);
       command.add_option("FRAME", request->frames, "PNG or PPM frames, in order")->required();
       command.add_option("-o", request->output, "the GIF file")
           ->required()
           ->type_name("OUT.gif")
           ->check(command_line::NotEmpty());
       command.add_option("--quality", request->settings.quality, "1 (best) to 30 (fastest)")
           ->type_name("N")
           ->check(command_line::WholeNumber(1, 30));
       command.add_option("--delay", *delay, "hundredths of a second a frame")
           ->type_name("CS")
           ->check(command_line::WholeNumber(0, 65535));
       return [request, delay] {
         request->settings.delayMs = 10 * *delay;
         return Run(*request);
       };
     }});

}  // namespace
}  // namespace brevant::cli
