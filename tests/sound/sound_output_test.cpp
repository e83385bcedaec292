// What the engine really mixes, heard through OpenAL Soft's wave-file output.
#include <gtest/gtest.h>

#include <functional>

#include "sound/sound_engine.h"
#include "tests/sound/sound_fixtures.h"

namespace {

using sound::Sound;
using sound::SoundEngine;
using sound_test::fixture;
using sound_test::Recording;
using sound_test::waitSeconds;

// Quieter than anything a fixture tone leaves after mixing, louder than rounding noise.
constexpr float kSilence = 1e-3f;

/// Runs one engine through a scene and returns what it mixed (complete once the engine is gone).
Recording record(const std::function<void(SoundEngine&)>& scene) {
  // Runs before create so the wave driver's config is in place when the device opens.
  sound_test::configureOpenAl();
  SoundEngine* engine = SoundEngine::create();
  EXPECT_TRUE(engine->hasDevice());
  // Listener at the origin facing +z; the scenes place sounds relative to this.
  engine->setListenerPosition({0, 0, 0}, {0, 0, 1});
  scene(*engine);
  // The capture is complete only after the engine is dropped, and every call writes to the same
  // capture path, so it is read right after.
  engine->drop();
  return sound_test::readRecording(sound_test::capturePath());
}

class SoundOutput : public testing::Test {
 protected:
  void SetUp() override {
    // Only the wave driver writes a file to listen to.
    if (sound_test::openAlBackend() != "wave") GTEST_SKIP() << "only the wave-file output can be heard";
  }
};

TEST_F(SoundOutput, PlayedFileReachesTheOutput) {
  // A scene without sound checks that the capture was written and stays below the silence level.
  const Recording quiet = record([](SoundEngine&) { waitSeconds(0.2); });
  ASSERT_GT(quiet.seconds(), 0.1) << "OpenAL did not write " << sound_test::capturePath();
  EXPECT_LT(quiet.peak(), kSilence);

  // The lowercase spelling of the mp3 must resolve and play as well.
  for (const char* file : {"Snd/Beep.wav", "Snd/Stereo Beep.wav", "snd/take the lead.mp3"}) {
    SCOPED_TRACE(file);
    const Recording heard = record([file](SoundEngine& engine) {
      engine.play2D(fixture(file));
      waitSeconds(0.35);
    });
    EXPECT_GT(heard.peak(), 0.2f);
  }
}

TEST_F(SoundOutput, StreamedMusicReachesTheOutput) {
  const Recording heard = record([](SoundEngine& engine) {
    Sound* music = engine.play2D(fixture("Snd/Music.wav"), true, false, true);
    ASSERT_NE(music, nullptr);
    waitSeconds(1.0);
    music->drop();
  });
  // Long past the first buffers the stream still sounds.
  EXPECT_GT(heard.peak(0.7, 0.9), 0.2f);
}

TEST_F(SoundOutput, FarSoundIsQuieterUpToTheMaximumDistance) {
  auto peakAt = [](float distance) {
    return record([distance](SoundEngine& engine) {
             Sound* beep = engine.play3D(fixture("Snd/Beep.wav"), {0, 0, distance}, false, true, true);
             ASSERT_NE(beep, nullptr);
             beep->setMinDistance(10);
             beep->setMaxDistance(30);
             beep->setIsPaused(false);
             waitSeconds(0.35);
             beep->drop();
           })
        .peak();
  };
  // With min 10 and max 30: 5 and 10 sound alike, 30 falls below 60% of the level at 10 but stays
  // audible, and 90 matches 30 because attenuation stops at the maximum distance.
  const float near = peakAt(5);
  const float atMin = peakAt(10);
  const float atMax = peakAt(30);
  const float beyond = peakAt(90);
  EXPECT_GT(near, 0.2f);
  EXPECT_NEAR(atMin, near, near * 0.1f);
  EXPECT_LT(atMax, atMin * 0.6f);
  EXPECT_GT(atMax, kSilence);
  EXPECT_NEAR(beyond, atMax, atMax * 0.1f);
}

TEST_F(SoundOutput, SoundOnTheRightIsHeardOnTheRight) {
  // Irrlicht's world is left-handed: looking along +z with +y up, +x is to the right.
  auto sideAt = [](float x) {
    return record([x](SoundEngine& engine) {
      // Puts the listener's up vector on +y so that +x is to the right.
      engine.setListenerPosition({0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 1, 0});
      engine.play3D(fixture("Snd/Beep.wav"), {x, 0, 0});
      waitSeconds(0.35);
    });
  };
  const Recording right = sideAt(3);
  ASSERT_EQ(right.channels, 2);
  // Channel 1 is the right and 0 the left; the near side must be over twice as loud.
  EXPECT_GT(right.channelPeak(1), 2 * right.channelPeak(0));
  const Recording left = sideAt(-3);
  EXPECT_GT(left.channelPeak(0), 2 * left.channelPeak(1));
}

TEST_F(SoundOutput, VolumeIsClampedToZeroToOne) {
  auto peakWithVolume = [](float volume) {
    return record([volume](SoundEngine& engine) {
             Sound* beep = engine.play2D(fixture("Snd/Beep.wav"), false, true, true);
             ASSERT_NE(beep, nullptr);
             beep->setVolume(volume);
             beep->setIsPaused(false);
             waitSeconds(0.35);
             beep->drop();
           })
        .peak();
  };
  const float full = peakWithVolume(1.0f);
  EXPECT_GT(full, 0.2f);
  // Half volume gives about half the peak, 4.0 is clamped to full and -0.5 to silence.
  EXPECT_NEAR(peakWithVolume(0.5f), full * 0.5f, full * 0.1f);
  EXPECT_NEAR(peakWithVolume(4.0f), full, full * 0.1f);
  EXPECT_LT(peakWithVolume(-0.5f), kSilence);
}

TEST_F(SoundOutput, StopAllSoundsSilences) {
  const Recording heard = record([](SoundEngine& engine) {
    // Both sounds loop, so only stopAllSounds can end them.
    engine.play2D(fixture("Snd/Beep.wav"), true);
    engine.play2D(fixture("Snd/Music.wav"), true);
    waitSeconds(0.4);
    engine.stopAllSounds();
    waitSeconds(0.4);
  });
  const double end = heard.seconds();
  // The span before the last 0.4 s is loud, while the last 0.25 s must be silent, leaving 0.15 s
  // for the stop to reach the output.
  EXPECT_GT(heard.peak(0, end - 0.4), 0.2f);
  EXPECT_LT(heard.peak(end - 0.25), kSilence);
}

}  // namespace
