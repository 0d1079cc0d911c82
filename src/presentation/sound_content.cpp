// Reading the sound recipes of content/sounds/ and rendering them into the sound bank.
//
// A note is one line: "INSTRUMENT PITCH AT DB [HOLD]", e.g. "marimba C5 0.12 -9" (a pitch is a
// note name or hertz; AT and HOLD in seconds; DB the note's level). A sound is an object with
// "notes" (lines), and/or a "run": notes spaced "every" seconds, each sounding the "layers"
// lines with "{note}" (or "{note+12}", "{note-5}") standing for the run's note; "length" cuts
// or pads the clip to that many seconds and "fadeOut" is how long its end takes to fade.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/background_work.h"
#include "platform/outside_file.h"
#include "presentation/sound_bank.h"
#include "presentation/synth/note_names.h"
#include "presentation/synth/synthesiser.h"

namespace brevant {
namespace {

using nlohmann::json;

// Reads three JSON files into a sound bank. Instruments are parsed first, because each sound's
// notes are checked against them as its clip is built. Every sound then passes through
// BankBuilder, which stores its recipe and a clip whose samples are still to be made; the clips
// are rendered together at the end or left for later, as the caller chose. Malformed content is
// thrown as this type from any depth, and LoadSoundBank turns it into an error text and an empty
// result.
struct ContentError {
  std::string message;
};

double Number(const json& j, const char* key, double fallback) {
  // A missing key is fine and gives the fallback, but a key with a value of another type is an
  // error, so a quoted number does not silently become the default.
  if (!j.contains(key)) return fallback;
  if (!j.at(key).is_number()) throw ContentError{std::string("'") + key + "' must be a number"};
  return j.at(key).get<double>();
}

// Every sound is seconds long at most, and every envelope time is a positive span: a time of
// zero divides, a negative or huge one asks for samples without end.
constexpr double kShortestTime = 0.0001;
constexpr double kLongestTime = 60;

// `value`, refused unless it lies in [lo, hi].
double InRange(double value, double lo, double hi, const std::string& what) {
  if (!(value >= lo && value <= hi)) {
    std::ostringstream say;
    say << what << " must be from " << lo << " to " << hi << ", not " << value;
    throw ContentError{say.str()};
  }
  return value;
}

double Number(const json& j, const char* key, double fallback, double lo, double hi) {
  return InRange(Number(j, key, fallback), lo, hi, std::string("'") + key + "'");
}

// A span of time in seconds: an envelope's attack, decay or release.
double Span(const json& j, const char* key, double fallback) {
  return Number(j, key, fallback, kShortestTime, kLongestTime);
}

Instrument ParseInstrument(const json& j) {
  if (!j.is_object()) throw ContentError{"an instrument is an object"};
  Instrument in;
  if (j.contains("partials")) {
    for (const json& p : j.at("partials")) {
      if (!p.is_array() || p.size() != 3) throw ContentError{"a partial is [ratio, gain, decay]"};
      in.partials.push_back(
          {InRange(p[0].get<double>(), 0, 64, "a partial's ratio"),
           InRange(p[1].get<double>(), 0, 16, "a partial's gain"),
           InRange(p[2].get<double>(), kShortestTime, kLongestTime, "a partial's decay")});
    }
  }
  if (j.contains("harmonics")) {
    // A harmonic series: gain falls as 1/n^rolloff, ring time as 1/n^decayRolloff.
    const json& h = j.at("harmonics");
    int count = static_cast<int>(Number(h, "count", 8, 1, 64));
    double rolloff = Number(h, "rolloff", 1), decay = Span(h, "decay", 1),
           decayRolloff = Number(h, "decayRolloff", 0.5);
    double stretch = Number(h, "stretch", 0);  // inharmonicity of a stiff string
    for (int n = 1; n <= count; ++n) {
      double dn = n;
      in.partials.push_back({dn * std::sqrt(1 + stretch * dn * dn), 1 / std::pow(dn, rolloff),
                             decay / std::pow(dn, decayRolloff)});
    }
  }
  if (j.contains("noise")) {
    const json& n = j.at("noise");
    in.noise = {Number(n, "gain", 0.1, 0, 16),     Number(n, "hz", 2000, 1, 24000),
                Number(n, "q", 1, 0.01, 100),      Span(n, "decay", 0.02),
                Number(n, "sweepTo", 0, 0, 24000), Span(n, "attack", 0.001)};
  }
  in.attack = Span(j, "attack", in.attack);
  in.release = Span(j, "release", in.release);
  in.detuneCents = Number(j, "detuneCents", 0);
  in.glideSemitones = Number(j, "glideSemitones", 0);
  in.glideTime = Number(j, "glideTime", 0, 0, kLongestTime);
  in.tremoloHz = Number(j, "tremoloHz", 0);
  in.tremoloDepth = Number(j, "tremoloDepth", 0);
  if (in.partials.empty() && in.noise.gain <= 0)
    throw ContentError{"an instrument needs partials or noise"};
  return in;
}

double ParseDecimal(const std::string& text, const std::string& line) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size())
    throw ContentError{"bad number '" + text + "' in '" + line + "'"};
  return v;
}

// "{note}", "{note+7}", "{note-12}" as the run's MIDI note moved by that many semitones.
std::string Substitute(const std::string& pitch, int runNote) {
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  if (pitch.rfind("{note", 0) != 0) return pitch;
  if (pitch.back() != '}') throw ContentError{"bad pitch '" + pitch + "'"};
  // Drops the five characters of "{note" and the closing brace: "{note+12}" has 9 characters,
  // leaving 3, "+12". For "{note}" nothing is left and the shift is 0.
  std::string offset = pitch.substr(5, pitch.size() - 6);
  int shift = offset.empty() ? 0 : static_cast<int>(ParseDecimal(offset, pitch));
  // The result is text in hertz, because ParsePitch reads it next and takes a plain number as well
  // as a name.
  return std::to_string(NoteFrequency(runNote + shift));
}

NoteEvent ParseNoteLine(const std::string& line, double timeOffset, double dbOffset, int runNote) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.size() < 4 || words.size() > 5)
    throw ContentError{"a note is 'INSTRUMENT PITCH AT DB [HOLD]': '" + line + "'"};
  NoteEvent n;
  n.instrument = words[0];
  auto hz = ParsePitch(Substitute(words[1], runNote));
  if (!hz) throw ContentError{"bad pitch '" + words[1] + "' in '" + line + "'"};
  n.hz = *hz;
  n.at = InRange(timeOffset + ParseDecimal(words[2], line), 0, kLongestTime,
                 "a note's start in '" + line + "'");
  n.gain = std::pow(10.0, InRange(ParseDecimal(words[3], line) + dbOffset, -120, 24,
                                  "a note's level in '" + line + "'") /
                              20.0);
  if (words.size() == 5)
    n.hold = InRange(ParseDecimal(words[4], line), 0, kLongestTime, "a note's hold");
  return n;
}

SoundRecipe ParseSound(const std::string& name, const json& j) {
  if (!j.is_object()) throw ContentError{"a sound is an object"};
  SoundRecipe r;
  r.name = name;
  if (j.contains("notes"))
    for (const json& line : j.at("notes"))
      r.notes.push_back(ParseNoteLine(line.get<std::string>(), 0, 0, 60));
  if (j.contains("run")) {
    const json& run = j.at("run");
    double every = Number(run, "every", 0.1, 0, kLongestTime),
           start = Number(run, "start", 0, 0, kLongestTime), dbStep = Number(run, "dbStep", 0);
    const json& notes = run.at("notes");
    for (size_t i = 0; i < notes.size(); ++i) {
      auto midi = NoteNumber(notes[i].get<std::string>());
      if (!midi) throw ContentError{"bad run note " + notes[i].dump()};
      double di = static_cast<double>(i);
      for (const json& layer : run.at("layers"))
        r.notes.push_back(
            ParseNoteLine(layer.get<std::string>(), start + every * di, dbStep * di, *midi));
    }
  }
  if (r.notes.empty()) throw ContentError{"a sound needs notes"};
  r.length = Number(j, "length", 0, 0, kLongestTime);
  r.fadeOut = Number(j, "fadeOut", r.fadeOut, 0, kLongestTime);
  return r;
}

json ReadJson(const std::filesystem::path& file) {
  const OutsideFile read = ReadOutsideFile(file, OutsideFileKind::Content);
  if (!read.ok()) throw ContentError{read.error};
  json doc = json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object())
    throw ContentError{file.string() + " is not a JSON object"};
  return doc;
}

// Keys starting with an underscore are notes for people; effects and instruments with such keys
// are skipped.
bool Commentary(const std::string& key) { return !key.empty() && key[0] == '_'; }

// Collects the bank's recipes, handing out each clip at once with its samples still to make:
// each clip is rendered later, by one thread into its own memory.
class BankBuilder {
 public:
  // The bank is held by reference, so it must outlive the builder.
  BankBuilder(std::shared_ptr<const InstrumentSet> instruments, int rate, SoundBank& bank)
      : instruments_(std::move(instruments)), rate_(rate), bank_(bank) {}

  AudioClipRef Clip(const std::string& name, const json& j) {
    auto recipe = std::make_shared<const SoundRecipe>(ParseSound(name, j));
    for (const NoteEvent& n : recipe->notes)
      if (!instruments_->contains(n.instrument))
        throw ContentError{name + ": no instrument named '" + n.instrument + "'"};
    auto make = [recipe, instruments = instruments_, rate = rate_](std::vector<float>& samples) {
      std::string error;  // every instrument was checked when the recipe was read
      RenderRecipe(*recipe, *instruments, rate, samples, error);
    };
    bank_.unmade.push_back(AudioClip::MakeLater(name, rate_, std::move(make)));
    bank_.recipes.push_back(*recipe);
    return bank_.unmade.back();
  }

  // Renders every clip now, on several threads where there are threads.
  void RenderAll() {
    const std::vector<AudioClipRef>& clips = bank_.unmade;
    // The costliest first, so no thread is left with a long one at the end.
    std::vector<size_t> order(clips.size());
    std::vector<double> cost(clips.size());
    for (size_t i = 0; i < order.size(); ++i) {
      order[i] = i;
      cost[i] = RenderCost(bank_.recipes[i], *instruments_);
    }
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return cost[a] > cost[b]; });
    ParallelFor(order.size(), [&](size_t k) { clips[order[k]]->MakeSamplesUnlessBegun(); });
    bank_.unmade.clear();
  }

 private:
  std::shared_ptr<const InstrumentSet> instruments_;
  int rate_;
  SoundBank& bank_;
};

void ReadEffects(const json& doc, BankBuilder& build, SoundBank& bank) {
  for (const auto& [key, value] : doc.at("effects").items()) {
    if (Commentary(key)) continue;
    auto type = ParseSFXType(key);
    if (!type) throw ContentError{"no sound effect named " + key};
    bank.clips.push_back({*type, build.Clip(key, value), value.value("loops", false)});
  }
  const json& unfold = doc.at("unfold");
  const json& notes = unfold.at("notes");
  for (size_t level = 0; level < notes.size(); ++level) {
    json sound = unfold.at("sound");
    sound["run"]["notes"] = json::array({notes[level]});
    float pitch = unfold.contains("pitches") ? unfold.at("pitches").at(level).get<float>() : 1.0f;
    bank.unfoldClips.push_back(
        {static_cast<int>(level), build.Clip("unfold " + std::to_string(level), sound), pitch});
  }
  bank.harpClip = build.Clip("harp", doc.at("harp"));
  int i = 0;
  for (const json& e : doc.at("embellishments"))
    bank.embelishClips.push_back(build.Clip("embellishment " + std::to_string(i++), e));
}

void ReadMusic(const json& doc, BankBuilder& build, SoundBank& bank) {
  for (const json& g : doc.at("groups")) {
    MusicGroupContent group;
    group.name = g.at("name").get<std::string>();
    group.onTransitionStopNewSemitones = g.value("stopNewCopiesOnTransition", true);
    group.fadeOutTime = static_cast<float>(Number(g, "fadeOutTime", 3, 0, kLongestTime));
    group.fadeInAfter = static_cast<float>(Number(g, "fadeInAfter", 1, 0, kLongestTime));
    group.fadeInTime = static_cast<float>(Number(g, "fadeInTime", 3, 0, kLongestTime));
    for (const json& p : g.at("players")) {
      MusicPlayerContent player;
      player.name = group.name + " " + p.at("name").get<std::string>();
      player.clip = build.Clip(player.name, p.at("sound"));
      player.timeBetweenPlays = static_cast<float>(Number(p, "every", 1, 0, kLongestTime));
      if (!(player.timeBetweenPlays > 0.05f))
        throw ContentError{player.name + ": 'every' must be above 0.05 s"};
      player.semitones = p.at("semitones").get<std::vector<int>>();
      if (player.semitones.empty())
        throw ContentError{player.name + ": 'semitones' must not be empty"};
      player.pan = static_cast<float>(Number(p, "pan", 0));
      group.players.push_back(std::move(player));
    }
    bank.music.push_back(std::move(group));
  }
}

}  // namespace

std::optional<SoundBank> LoadSoundBank(const std::filesystem::path& folder, std::string& error,
                                       int sampleRate, SoundSynthesis synthesis) {
  std::filesystem::path current = folder / "instruments.json";
  try {
    auto instruments = std::make_shared<InstrumentSet>();
    const json instrumentDoc = ReadJson(current);
    for (const auto& [name, value] : instrumentDoc.items()) {
      if (Commentary(name)) continue;
      try {
        (*instruments)[name] = ParseInstrument(value);
      } catch (const ContentError& e) {
        throw ContentError{name + ": " + e.message};
      }
    }
    SoundBank bank;
    BankBuilder build(instruments, sampleRate, bank);
    current = folder / "effects.json";
    ReadEffects(ReadJson(current), build, bank);
    current = folder / "music.json";
    ReadMusic(ReadJson(current), build, bank);
    if (synthesis == SoundSynthesis::Now) build.RenderAll();
    return bank;
  } catch (const ContentError& e) {
    error = current.string() + ": " + e.message;
  } catch (const json::exception& e) {
    error = current.string() + ": " + e.what();
  }
  return std::nullopt;
}

}  // namespace brevant
