// brevant-cli sounds: renders every sound of the game to WAV files and prints their measurements.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "command.h"
#include "platform/app_paths.h"
#include "platform/audio/audio_measure.h"
#include "platform/audio/wav_file.h"
#include "presentation/sound_bank.h"
#include "presentation/sound_preview.h"

namespace brevant::cli {
namespace {

// Run loads the sound bank, writes its clips as mono WAV files under effects, then renders the
// music groups, a cross-fade and the unfold series as stereo files under music. Each sound handled
// also gets a table row with its measurements. The two row lambdas share the written flag, so a
// failed write does not end the run but turns the exit status to 1 once everything has been tried.
std::string FileName(std::string name) {
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

void PrintHeader() {
  std::printf("%-34s %7s %8s %8s %9s %7s %7s\n", "sound", "seconds", "peak dB", "rms dB",
              "pitch Hz", "clicks", "clipped");
}

void PrintRow(const std::string& name, const std::vector<float>& mono, int rate) {
  LevelReport r = MeasureLevels(mono);
  // The pitch of the first half second, where a sound's notes begin.
  float pitch = SpectralPeakHz(
      std::span(mono).first(std::min(mono.size(), static_cast<size_t>(rate / 2))), rate, 40, 8000);
  std::printf("%-34s %7.2f %8.1f %8.1f %9.1f %7zu %7zu\n", name.c_str(),
              static_cast<double>(mono.size()) / rate, static_cast<double>(r.peakDb),
              static_cast<double>(r.rmsDb), static_cast<double>(pitch), CountClicks(mono, rate),
              r.clipped);
}

bool WriteClip(const std::filesystem::path& dir, const AudioClip& clip) {
  return WriteWavFile(dir / (FileName(clip.name) + ".wav"), clip.samples.ToFloats(), 1,
                      clip.frequency);
}

int Run(const std::filesystem::path& out, double seconds) {
  // An empty name would write into the working folder's "effects" and "music".
  if (out.empty()) {
    std::fprintf(stderr, "brevant-cli sounds: --out needs the name of a folder\n");
    return 2;
  }
  auto started = std::chrono::steady_clock::now();
  std::string error;
  auto bank = LoadSoundBank(AppPaths::Content("sounds"), error);
  if (!bank) {
    std::fprintf(stderr, "cannot read the sound content: %s\n", error.c_str());
    return 1;
  }
  double loadMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  for (const char* sub : {"effects", "music"}) {
    std::error_code ec;
    std::filesystem::create_directories(out / sub, ec);
    if (ec || !std::filesystem::is_directory(out / sub)) {
      std::fprintf(stderr, "brevant-cli sounds: cannot make %s: %s\n", (out / sub).string().c_str(),
                   ec ? ec.message().c_str() : "something else is there");
      return 1;
    }
  }
  std::printf("synthesised %zu clips in %.0f ms\n\n", bank->recipes.size(), loadMs);
  PrintHeader();
  bool written = true;
  auto clipRow = [&](const AudioClipRef& c) {
    if (!c) return;
    written = WriteClip(out / "effects", *c) && written;
    PrintRow(c->name, c->samples.ToFloats(), c->frequency);
  };
  for (const SFXClip& c : bank->clips) clipRow(c.clip);
  for (const UnfoldClip& c : bank->unfoldClips) clipRow(c.clip);
  clipRow(bank->harpClip);
  for (const AudioClipRef& c : bank->embelishClips) clipRow(c);
  for (const MusicGroupContent& g : bank->music)
    for (const MusicPlayerContent& p : g.players) clipRow(p.clip);

  std::printf("\n%-34s %7s %8s %8s %9s %7s %7s\n", "render", "seconds", "peak dB", "rms dB",
              "over knee", "clicks", "clipped");
  auto renderRow = [&](const std::string& name, const RenderedSound& r) {
    written = WriteWavFile(out / "music" / (FileName(name) + ".wav"), r.stereo, 2, r.sampleRate) &&
              written;
    LevelReport l = MeasureLevels(r.stereo);
    std::vector<float> left = StereoChannel(r.stereo, 0);
    std::printf("%-34s %7.1f %8.1f %8.1f %9zu %7zu %7zu\n", name.c_str(),
                static_cast<double>(r.stereo.size()) / 2 / r.sampleRate,
                static_cast<double>(l.peakDb), static_cast<double>(l.rmsDb), l.overKnee,
                CountClicks(left, r.sampleRate, false), l.clipped);
  };
  for (size_t g = 0; g < bank->music.size(); ++g)
    renderRow("group " + bank->music[g].name, RenderMusic(*bank, static_cast<int>(g), seconds));
  if (bank->music.size() > 1)
    renderRow("cross-fade " + bank->music[0].name + " to " + bank->music[1].name,
              RenderMusic(*bank, 0, seconds, seconds / 2));
  RenderedSound series = RenderUnfoldSeries(*bank, 0.35);
  renderRow("unfold series", series);
  std::vector<float> left = StereoChannel(series.stereo, 0);
  std::printf("\nunfold series, pitch of each note:");
  size_t spacing = static_cast<size_t>(0.35 * series.sampleRate);
  for (size_t level = 0; level <= 12 && (level + 1) * spacing <= left.size(); ++level)
    std::printf(" %.1f",
                static_cast<double>(SpectralPeakHz(
                    std::span(left).subspan(level * spacing, spacing), series.sampleRate)));
  std::printf("\n\nWAV files in %s\n", out.string().c_str());
  if (!written) {
    std::fprintf(stderr, "some WAV files could not be written in %s\n", out.string().c_str());
    return 1;
  }
  return 0;
}

const bool registered = RegisterCommand(
    {"sounds", "[--out DIR] [--seconds N]",
     "render every effect, note and music group to WAV files (default ./sounds) and measure them",
     [](CLI::App& command) -> CommandRun {
       struct Request {
         std::string out = "sounds";
         int seconds = 30;
       };
       auto request = std::make_shared<Request>();
       command.add_option("--out", request->out, "the folder of the WAV files")->type_name("DIR");
       command.add_option("--seconds", request->seconds, "seconds of music to render")
           ->type_name("N")
           ->check(command_line::WholeNumber(1, 600));
       return [request] { return Run(request->out, static_cast<double>(request->seconds)); };
     }});

}  // namespace
}  // namespace brevant::cli
