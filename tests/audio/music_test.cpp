// The generative music on the offline device: semitone transposition, the restart interval, the
// group cross-fade's volumes at their times, the music level from the save record, and safety
// with destroyed sources and before start.
#include <gtest/gtest.h>

#include <cmath>

#include "audio_world.h"
#include "platform/audio/audio_measure.h"
#include "presentation/group_transition_player.h"
#include "presentation/semitone_handler.h"
#include "presentation/semitone_variation_player.h"
#include "test_tones.h"

namespace brevant {
namespace {

using testing::AudioWorld;
using testing::Sine;

// A music bank of its own: `groups` groups of one player each, the player of group g playing a
// sine of 300 + 200 g Hz.
SoundBank ToneBank(int groups, float every, std::vector<int> semitones, float clipSeconds = 0.1f) {
  SoundBank bank;
  for (int g = 0; g < groups; ++g) {
    MusicGroupContent group;
    group.name = "g" + std::to_string(g);
    group.fadeOutTime = 1.0f;
    group.fadeInAfter = 0.5f;
    group.fadeInTime = 1.0f;
    MusicPlayerContent p;
    p.name = "tone";
    p.clip = Sine(300.0f + 200.0f * static_cast<float>(g), clipSeconds, 0.5f);
    p.timeBetweenPlays = every;
    p.semitones = semitones;
    group.players.push_back(p);
    bank.music.push_back(group);
  }
  return bank;
}

std::vector<SemitoneVariationPlayer*> Players(Scene& scene) {
  return scene.FindComponents<SemitoneVariationPlayer>();
}

TEST(Music, ACopyIsTransposedByPitchShiftToTheDrawnSemitones) {
  for (int n : {-12, -5, 0, 3, 7, 12}) {
    SoundBank bank = ToneBank(1, 10, {n}, 1.0f);
    AudioWorld w(&bank, true);
    w.driver.AdvanceSeconds(0.6);  // the fade-in waits 0.5 s, then the first copy starts
    w.device->Clear();
    w.driver.AdvanceSeconds(0.5);
    auto left = w.Left();
    float expected = 300.0f * std::pow(SemitoneVariationPlayer::PITCH_SHIFT, static_cast<float>(n));
    EXPECT_NEAR(SpectralPeakHz(left, 48000), expected, expected * 0.002f) << n << " semitones";
  }
  EXPECT_NEAR(std::pow(SemitoneVariationPlayer::PITCH_SHIFT, -12.0f), 0.5f, 0.001f);
}

TEST(Music, APlayerRestartsItsClipEveryIntervalWhateverTheClipsLength) {
  SoundBank bank = ToneBank(1, 0.5f, {0}, 0.05f);
  bank.music[0].fadeInTime = 0.02f;  // heard from the first copy
  AudioWorld w(&bank, true);
  w.driver.AdvanceSeconds(3.05);
  auto onsets = FindOnsets(w.Left(), 48000, -40);
  // The first copy at 0.5 s (after the fade-in's pause), then every 0.5 s, each within a frame.
  ASSERT_EQ(onsets.size(), 6u);
  for (size_t k = 0; k < onsets.size(); ++k)
    EXPECT_NEAR(static_cast<double>(onsets[k]) / 48000, 0.5 + 0.5 * static_cast<double>(k),
                1.0 / 60 + 0.002)
        << k;
}

// The source volumes of a group's copies now (all the same during a fade); -1 with no copy.
float CopyVolume(SemitoneVariationPlayer& p) {
  for (const AudioSourceRef& s : p._sources)
    if (s && s->isPlaying()) return s->volume();
  return -1;
}

TEST(Music, TheCrossFadeReachesItsVolumesAtTheStatedTimes) {
  // Copies last 3 s and restart every 2 s, so one always sounds; fades out over 1 s, in over
  // 1 s after 0.5 s; physics steps of 0.02 s under frames of 1/60 s.
  SoundBank bank = ToneBank(2, 2.0f, {0}, 3.0f);
  AudioWorld w(&bank, true);
  w.driver.AdvanceSeconds(3);
  auto players = Players(w.scene);
  ASSERT_EQ(players.size(), 2u);
  SemitoneVariationPlayer& a = *players[0];
  SemitoneVariationPlayer& b = *players[1];
  ASSERT_FLOAT_EQ(CopyVolume(a), 1);
  double switched = w.scene.time().time;
  w.music().SwitchTheme();
  EXPECT_FALSE(a.IsPlaying) << "a group fading out starts no new copies";
  struct Check {
    double at;   // seconds after the switch
    float a, b;  // expected copy volumes; -1 for none playing
  };
  // A falls 1 per second to 0 and stops at 1 s; B starts at 0.5 s and reaches 1 at 1.5 s.
  for (Check c :
       {Check{0.25, 0.75f, -1}, Check{0.45, 0.55f, -1}, Check{0.75, 0.25f, 0.25f},
        Check{1.05, -1, 0.55f}, Check{1.25, -1, 0.75f}, Check{1.6, -1, 1}, Check{3.0, -1, 1}}) {
    while (w.scene.time().time - switched < c.at - 1e-6) w.driver.Advance(1);
    double late = w.scene.time().time - switched - c.at;  // up to one frame past the mark
    float slack = static_cast<float>(late) + 0.021f;      // plus one physics step
    if (c.a < 0) {
      EXPECT_EQ(CopyVolume(a), -1) << "at " << c.at;
    } else {
      EXPECT_NEAR(CopyVolume(a), c.a, slack) << "at " << c.at;
    }
    if (c.b < 0) {
      EXPECT_EQ(CopyVolume(b), -1) << "at " << c.at;
    } else {
      EXPECT_NEAR(CopyVolume(b), c.b, slack) << "at " << c.at;
    }
  }
  // What is heard: B's tone at its full level. Two copies overlap (3 s long, 2 s apart, a whole
  // number of periods, so in phase): amplitude 2 x 0.5 under the music group's -8 dB.
  w.device->Clear();
  w.driver.AdvanceSeconds(0.5);
  auto left = w.Left();
  EXPECT_NEAR(SpectralPeakHz(left, 48000), 500, 1);
  EXPECT_NEAR(RmsDecibels(left), 20 * std::log10(1.0f / std::sqrt(2.0f)) - 8, 0.3f);
}

TEST(Music, SwitchingWrapsAroundTheGroupsAndToThePlayingGroupChangesNothing) {
  SoundBank bank = ToneBank(3, 1.0f, {0});
  AudioWorld w(&bank, true);
  w.driver.AdvanceSeconds(2);
  auto players = Players(w.scene);
  // Each new hole moves on; the fourth comes back to the first.
  for (int hole = 1; hole <= 3; ++hole) {
    w.music().SwitchTheme();
    w.driver.AdvanceSeconds(3);
    int expected = hole % 3;
    EXPECT_EQ(w.music().currentTheme, expected);
    for (int g = 0; g < 3; ++g)
      EXPECT_EQ(players[static_cast<size_t>(g)]->IsPlaying, g == expected) << hole;
  }
  // Transitioning to the group already playing starts and stops nothing.
  size_t routines = w.scene.routines().RunningCount();
  w.music()._transitions[0]->TransitionToGroup();
  EXPECT_EQ(w.scene.routines().RunningCount(), routines);
  EXPECT_TRUE(players[0]->IsPlaying);
}

TEST(Music, SwitchingBackBeforeAFadeEndsLeavesTheReturningGroupPlaying) {
  // Two holes in quick succession: A fades out, B waits to fade in, then A is asked for again.
  // The first fade-out must not stop A once the second transition has taken it back, whether a
  // group fading out stops starting copies at once or plays on while it fades.
  for (bool stopNewCopies : {true, false}) {
    SCOPED_TRACE(stopNewCopies ? "new copies stopped on the switch" : "new copies go on");
    SoundBank bank = ToneBank(2, 0.5f, {0}, 1.0f);
    for (MusicGroupContent& g : bank.music) g.onTransitionStopNewSemitones = stopNewCopies;
    AudioWorld w(&bank, true);
    w.driver.AdvanceSeconds(2);
    auto players = Players(w.scene);
    w.music().SwitchTheme();
    w.driver.AdvanceSeconds(0.3);
    EXPECT_EQ(players[0]->IsPlaying, !stopNewCopies) << "A while it fades out";
    w.music().SwitchTheme();
    w.driver.AdvanceSeconds(3);
    EXPECT_TRUE(players[0]->IsPlaying);
    EXPECT_FLOAT_EQ(CopyVolume(*players[0]), 1);
    EXPECT_FALSE(players[1]->IsPlaying);
    EXPECT_EQ(CopyVolume(*players[1]), -1);
  }
}

TEST(Music, TheMusicLevelFollowsTheSavedVolumeAtLoadAndWheneverItChanges) {
  SoundBank bank = ToneBank(1, 0.5f, {0}, 0.4f);
  AudioWorld w(&bank, true);
  w.save.musicVol = 0;
  w.driver.AdvanceSeconds(1.5);
  float db = 0;
  ASSERT_TRUE(w.scene.audio().GetFloat("volMusic", db));
  EXPECT_EQ(db, -100);
  EXPECT_EQ(MeasureLevels(w.device->samples()).peak, 0.0f);
  // Raised later, as the settings slider does: heard from the next copies on, at -8 dB.
  struct Case {
    float musicVol, decibels;
  };
  for (Case c : {Case{1, -8}, Case{0.5f, -24}, Case{0, -100}, Case{2, -8}}) {
    w.save.musicVol = c.musicVol;
    w.device->Clear();
    w.driver.AdvanceSeconds(1.0);
    ASSERT_TRUE(w.scene.audio().GetFloat("volMusic", db));
    EXPECT_FLOAT_EQ(db, c.decibels) << c.musicVol;
    float rms = RmsDecibels(w.device->samples());
    if (c.decibels <= -40) {
      EXPECT_EQ(rms, -200) << c.musicVol;
    } else {
      EXPECT_GT(rms, -60) << c.musicVol;
    }
  }
}

TEST(Music, DestroyedSourcesAreNeverTouchedByALaterVolumeChangeOrFade) {
  SoundBank bank = ToneBank(2, 0.3f, {0}, 2.0f);
  AudioWorld w(&bank, true);
  w.driver.AdvanceSeconds(1.2);
  auto players = Players(w.scene);
  ASSERT_FALSE(players[0]->_sources.empty());
  // Every copy is destroyed while a cross-fade is under way; the fade and the volume changes
  // that follow only see the copies that are left (none), and new copies carry on.
  w.music().SwitchTheme();
  w.driver.Advance(3);
  for (AudioSource* s : w.scene.FindComponents<AudioSource>())
    if (&s->gameObject() == &w.music().gameObject()) Destroy(s);
  w.driver.Advance(1);
  players[0]->SetVolume(0.5f);
  EXPECT_TRUE(players[0]->_sources.empty());
  w.driver.AdvanceSeconds(3);
  EXPECT_TRUE(players[1]->IsPlaying);
  EXPECT_FALSE(players[1]->_sources.empty());
  // The scene goes with fades and loops running: nothing is left behind to touch.
  w.music().SwitchTheme();
  w.driver.Advance(5);
}

TEST(Music, SwitchingIsSafeBeforeStartWithoutGroupsAndWithoutADevice) {
  {
    Scene scene;  // the silent device
    AudioSceneParts parts = BuildAudioScene(scene, nullptr, nullptr);
    parts.music->SwitchTheme();
    HeadlessDriver(scene).Advance(3);
    parts.music->SwitchTheme();
    EXPECT_EQ(parts.music->currentTheme, 0);
  }
  SoundBank bank = ToneBank(3, 1.0f, {0});
  Scene scene;
  AudioSceneParts parts = BuildAudioScene(scene, &bank, nullptr);
  parts.music->SwitchTheme();  // before the music has started: it starts on the second group
  HeadlessDriver driver(scene);
  driver.AdvanceSeconds(1);
  auto players = Players(scene);
  EXPECT_EQ(parts.music->currentTheme, 1);
  EXPECT_FALSE(players[0]->IsPlaying);
  EXPECT_TRUE(players[1]->IsPlaying);
}

}  // namespace
}  // namespace brevant
