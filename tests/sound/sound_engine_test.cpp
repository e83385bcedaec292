// The engine's answers, the same with an output device and without one.
#include "sound/sound_engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/sound/sound_fixtures.h"

namespace {

using sound::Sound;
using sound::SoundEngine;
using sound_test::fixture;
using sound_test::waitSeconds;
using Clock = std::chrono::steady_clock;

// Silent is an engine from createSilent with no output device; Device opens one through OpenAL.
enum class Kind { Silent, Device };

/// Waits for a sound to end, up to a limit; returns the seconds it took, or -1 when it did not.
double secondsUntilFinished(const Sound& sound, double limit) {
  const auto start = Clock::now();
  while (!sound.isFinished()) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (elapsed > limit) return -1;
    waitSeconds(0.005);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class SoundEngineCases : public testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    sound_test::configureOpenAl();
    // configureOpenAl runs before create so the device opens on the test backend; each test runs
    // once per Kind.
    engine = GetParam() == Kind::Silent ? SoundEngine::createSilent() : SoundEngine::create();
    // The tests choose the null or wave-file output, so a device must open.
    ASSERT_EQ(engine->hasDevice(), GetParam() == Kind::Device);
  }
  void TearDown() override {
    // engine is null when the test has already dropped it itself.
    if (engine) engine->drop();
  }
  SoundEngine* engine = nullptr;
};

TEST_P(SoundEngineCases, SoundFinishesAfterTheFilesLength) {
  // The flags are looped, start paused and track; only with track set is a handle returned.
  Sound* beep = engine->play2D(fixture("Snd/Beep.wav"), false, false, true);
  ASSERT_NE(beep, nullptr);
  EXPECT_FALSE(beep->isFinished());
  EXPECT_TRUE(engine->isCurrentlyPlaying(fixture("Snd/Beep.wav")));
  // Beep lasts 0.3 s; the bounds allow for rounding below it and for scheduling delay above it.
  const double took = secondsUntilFinished(*beep, 3.0);
  EXPECT_GE(took, 0.25);
  EXPECT_LT(took, 1.5);
  EXPECT_FALSE(engine->isCurrentlyPlaying(fixture("Snd/Beep.wav")));
  beep->drop();
}

TEST_P(SoundEngineCases, PositionalSoundFinishesLikeAFlatOne) {
  // Started paused so the distances and position can be set before it sounds.
  Sound* beep = engine->play3D(fixture("Snd/Stereo Beep.wav"), {5, 0, 5}, false, true, true);
  ASSERT_NE(beep, nullptr);
  beep->setMinDistance(10);
  beep->setMaxDistance(30);
  beep->setPosition({0, 0, 20});
  beep->setIsPaused(false);
  const double took = secondsUntilFinished(*beep, 3.0);
  EXPECT_GE(took, 0.25);
  EXPECT_LT(took, 1.5);
  beep->drop();
}

TEST_P(SoundEngineCases, PausedSoundWaitsAndLoopedSoundLastsUntilStopped) {
  Sound* paused = engine->play2D(fixture("Snd/Beep.wav"), false, true, true);
  Sound* looped = engine->play2D(fixture("Snd/Take The Lead.mp3"), true, false, true);
  ASSERT_NE(paused, nullptr);
  ASSERT_NE(looped, nullptr);
  // Half a second is longer than the 0.3 s beep, so the paused one has not played and the looped
  // one keeps going.
  waitSeconds(0.5);
  EXPECT_FALSE(paused->isFinished());
  EXPECT_FALSE(looped->isFinished());
  EXPECT_TRUE(engine->isCurrentlyPlaying(fixture("Snd/Take The Lead.mp3")));

  paused->setIsPaused(false);
  EXPECT_GE(secondsUntilFinished(*paused, 3.0), 0.25);
  looped->stop();
  // stop ends the sound at once, with no wait needed.
  EXPECT_TRUE(looped->isFinished());
  EXPECT_FALSE(engine->isCurrentlyPlaying(fixture("Snd/Take The Lead.mp3")));
  paused->drop();
  looped->drop();
}

TEST_P(SoundEngineCases, TwoSpellingsOfANamePlayOneFile) {
  // The title track is named with both spellings of "the".
  const std::string written = fixture("Snd/Take The Lead.mp3");
  const std::string otherSpelling = fixture("snd/Take the Lead.mp3");
  // The first spelling used becomes the source's name, and any spelling of the same file finds it
  // playing.
  Sound* track = engine->play2D(otherSpelling, true, false, true);
  ASSERT_NE(track, nullptr);
  EXPECT_TRUE(engine->isCurrentlyPlaying(written));
  EXPECT_TRUE(engine->isCurrentlyPlaying(otherSpelling));
  EXPECT_TRUE(engine->isCurrentlyPlaying(fixture("SND/TAKE THE LEAD.MP3")));
  EXPECT_FALSE(engine->isCurrentlyPlaying(fixture("Snd/Beep.wav")));

  Sound* again = engine->play2D(written, false, false, true);
  ASSERT_NE(again, nullptr);
  // The second play resolves to the same file, so no second source is added.
  ASSERT_EQ(engine->getSoundSourceCount(), 1);
  EXPECT_EQ(engine->getSoundSourceName(0), otherSpelling);
  track->drop();
  again->drop();
}

TEST_P(SoundEngineCases, SourcesAreListedInFirstLoadOrder) {
  // Beep.wav and beep.wav count as one source and a missing file adds none; an index out of range,
  // including -1, gives an empty name.
  engine->play2D(fixture("Snd/Beep.wav"));
  engine->play3D(fixture("Snd/Stereo Beep.wav"), {0, 0, 0});
  engine->play2D(fixture("Snd/beep.wav"));
  engine->play2D(fixture("Snd/Missing.wav"));
  ASSERT_EQ(engine->getSoundSourceCount(), 2);
  EXPECT_EQ(engine->getSoundSourceName(0), fixture("Snd/Beep.wav"));
  EXPECT_EQ(engine->getSoundSourceName(1), fixture("Snd/Stereo Beep.wav"));
  EXPECT_EQ(engine->getSoundSourceName(2), "");
  EXPECT_EQ(engine->getSoundSourceName(-1), "");
}

TEST_P(SoundEngineCases, UnplayableFilesGiveNoHandle) {
  // Each of these gives no handle from either play call and adds no source; an empty name too.
  for (const std::string name : {"Snd/Missing.wav", "Snd/Empty.wav", "Snd/Corrupt.wav", "Snd/Text.mp3",
                                 "Snd/Folder.wav", "Nowhere/Beep.wav"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(engine->play2D(fixture(name), false, false, true), nullptr);
    EXPECT_EQ(engine->play3D(fixture(name), {0, 0, 0}, false, true, true), nullptr);
    EXPECT_FALSE(engine->isCurrentlyPlaying(fixture(name)));
  }
  EXPECT_EQ(engine->play2D("", false, false, true), nullptr);
  EXPECT_EQ(engine->getSoundSourceCount(), 0);
}

TEST_P(SoundEngineCases, RepairedFileIsPlayedAgain) {
  // Each Kind gets its own file name in the shared fixture folder.
  const std::string name = fixture(GetParam() == Kind::Silent ? "Snd/Repaired 1.wav" : "Snd/Repaired 2.wav");
  std::ofstream(name) << "RIFF and nothing else";
  // Two failed loads followed by a success after the file is rewritten show that a failed load is
  // not remembered.
  EXPECT_EQ(engine->play2D(name, false, false, true), nullptr);
  EXPECT_EQ(engine->play2D(name, false, false, true), nullptr);
  ASSERT_TRUE(sound_test::writeTone(name, 0.3, 1, 22050));
  Sound* beep = engine->play2D(name, false, false, true);
  ASSERT_NE(beep, nullptr);
  EXPECT_FALSE(beep->isFinished());
  beep->drop();
}

TEST_P(SoundEngineCases, UntrackedSoundPlaysWithoutHandle) {
  // Without the track flag no handle is returned, yet both sounds still play.
  EXPECT_EQ(engine->play2D(fixture("Snd/Beep.wav")), nullptr);
  EXPECT_EQ(engine->play3D(fixture("Snd/Stereo Beep.wav"), {1, 2, 3}), nullptr);
  EXPECT_TRUE(engine->isCurrentlyPlaying(fixture("Snd/Beep.wav")));
  EXPECT_TRUE(engine->isCurrentlyPlaying(fixture("Snd/Stereo Beep.wav")));
}

TEST_P(SoundEngineCases, StopAllSoundsEndsEverySound) {
  Sound* music = engine->play2D(fixture("Snd/Music.wav"), true, false, true);
  Sound* beep = engine->play3D(fixture("Snd/Beep.wav"), {0, 0, 3}, true, false, true);
  engine->play2D(fixture("Snd/Take The Lead.mp3"), true);
  ASSERT_NE(music, nullptr);
  ASSERT_NE(beep, nullptr);
  // Ends looped tracked sounds and untracked ones alike.
  engine->stopAllSounds();
  EXPECT_TRUE(music->isFinished());
  EXPECT_TRUE(beep->isFinished());
  for (const char* name : {"Snd/Music.wav", "Snd/Beep.wav", "Snd/Take The Lead.mp3"}) {
    EXPECT_FALSE(engine->isCurrentlyPlaying(fixture(name))) << name;
  }
  // A stopped sound stays stopped.
  music->setIsPaused(false);
  EXPECT_TRUE(music->isFinished());
  music->drop();
  beep->drop();
}

TEST_P(SoundEngineCases, LongFileKeepsPlaying) {
  // Longer than the streaming threshold: it must keep going past the first buffers.
  Sound* music = engine->play2D(fixture("Snd/Music.wav"), false, false, true);
  ASSERT_NE(music, nullptr);
  waitSeconds(0.8);
  EXPECT_FALSE(music->isFinished());
  EXPECT_TRUE(engine->isCurrentlyPlaying(fixture("Snd/music.wav")));
  music->setVolume(0.5f);
  // Dropping the handle does not stop the sound, and the lowercase name above still finds it.
  music->drop();
  EXPECT_TRUE(engine->isCurrentlyPlaying(fixture("Snd/Music.wav")));
}

TEST_P(SoundEngineCases, HandlesOutliveTheEngine) {
  Sound* beep = engine->play2D(fixture("Snd/Beep.wav"), true, false, true);
  ASSERT_NE(beep, nullptr);
  // grab adds a reference, so the handle takes two drops; after the engine is gone it reports
  // finished and its setters still return normally.
  beep->grab();
  engine->drop();
  engine = nullptr;
  EXPECT_TRUE(beep->isFinished());
  beep->setVolume(0.5f);
  beep->setIsPaused(false);
  beep->setPosition({1, 1, 1});
  beep->stop();
  beep->drop();
  beep->drop();
}

TEST_P(SoundEngineCases, OddValuesAreTakenQuietly) {
  Sound* beep = engine->play3D(fixture("Snd/Beep.wav"), {0, 0, 0}, true, false, true);
  ASSERT_NE(beep, nullptr);
  // Negative, above one, zero and NaN volumes, zero and negative distances, a NaN position and
  // zero or parallel listener vectors must all leave the looped sound playing.
  for (float volume : {-0.5f, 2.0f, 0.0f, std::nanf("")}) beep->setVolume(volume);
  beep->setMinDistance(0);
  beep->setMaxDistance(-1);
  beep->setPosition({std::nanf(""), 0, 0});
  engine->setSoundVolume(3.0f);
  engine->setSoundVolume(-1.0f);
  engine->setListenerPosition({0, 0, 0}, {0, 0, 0});
  engine->setListenerPosition({0, 0, 0}, {0, 5, 0});
  engine->setListenerPosition({0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 1, 0});
  EXPECT_FALSE(beep->isFinished());
  beep->drop();
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundEngineCases, testing::Values(Kind::Silent, Kind::Device),
                         [](const testing::TestParamInfo<Kind>& info) {
                           return info.param == Kind::Silent ? std::string("Silent") : std::string("Device");
                         });

// The device cases again in a process of their own on OpenAL Soft's null output (OpenAL reads
// its configuration once per process, and this process writes to a wave file).
TEST(SoundNullBackend, DeviceCasesPassOnTheNullOutput) {
  const std::string log = fixture("null-backend.log");
  // readlink does not terminate its result; the zeroed buffer and the size less one keep it
  // terminated.
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
  // Reruns this same binary with only the Device instances and the backend variable set to null,
  // so configureOpenAl in the child writes a null-driver config.
  const std::string command = std::string("DUSTRUNNER_SOUND_BACKEND=null '") + self +
                              "' --gtest_filter='Sound/SoundEngineCases.*/Device' > '" + log + "' 2>&1";
  // Output goes to a log file so it can be attached to any failure below.
  const int status = std::system(command.c_str());
  std::stringstream output;
  output << std::ifstream(log).rdbuf();
  EXPECT_EQ(status, 0) << output.str();
  // Besides the exit status, the child must report its tests as passed.
  EXPECT_NE(output.str().find("[  PASSED  ]"), std::string::npos) << output.str();
}

}  // namespace
