// Explosion sounds as they are really mixed: OpenAL Soft's wave-file output records what the
// game's own engine plays through positional sound nodes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <thread>

#include "effects/effect_spawning.h"
#include "sound/sound_engine.h"
#include "tests/effects/effects_fixture.h"
#include "tests/sound/sound_fixtures.h"
#include "tests/support/tone_file.h"

namespace {

/// A body that explodes in its first integration, as destructible walls and mines do.
class Bomb : public GameNode {
 public:
  explicit Bomb(Vec3d at) { position = at; }
  int stepUpdate(double) override {
    if (!dead) spawnExplosionBurst(*this, position, 2);
    dead = true;
    return 0;
  }
};

class ExplosionSounds : public EffectsWorld {
 protected:
  void SetUp() override {
    if (sound_test::openAlBackend() != "wave") GTEST_SKIP() << "only the wave-file output can be heard";
    mkdir((world.path() + "/Snd").c_str(), 0755);
    ASSERT_TRUE(writeTone(world.path() + "/Snd/Boom 1.wav", 0.3));
  }

  /// Runs a scene with a real (wave-file) engine in place of the game's silent one, and
  /// returns what it mixed. The listener stands at the origin looking along +z.
  sound_test::Recording record(const std::function<void()>& scene) {
    sound_test::configureOpenAl();
    sound::SoundEngine* heard = sound::SoundEngine::create();
    EXPECT_TRUE(heard->hasDevice());
    heard->setListenerPosition({0, 0, 0}, {0, 0, 1});
    sound::SoundEngine* silent = game.soundEngine;
    game.soundEngine = heard;
    scene();
    for (CIrrKlangSceneNode* node : soundNodes()) node->remove();  // before their engine goes
    game.soundEngine = silent;
    heard->drop();
    return sound_test::readRecording(sound_test::capturePath());
  }

  /// Animation passes on the real clock until no sound node is left (at most three seconds).
  void animateUntilSilent() {
    const auto start = std::chrono::steady_clock::now();
    while (!soundNodes().empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
      animateAt(game.device->getTimer()->getRealTime());
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
};

TEST_F(ExplosionSounds, TwoExplosionsInOneStepGiveTwoSoundsThatBothEnd) {
  int started = 0;
  bool bothPlaying = false;
  const sound_test::Recording heard = record([&] {
    game.activeNodes.add(new Bomb(Vec3d(-3, 0, 4)));
    game.activeNodes.add(new Bomb(Vec3d(3, 0, 4)));
    game.frameMillis = 5;  // one sub-step
    game.stepWorld();
    ASSERT_EQ(soundNodes().size(), 2u);
    animateAt(game.device->getTimer()->getRealTime());
    for (CIrrKlangSceneNode* node : soundNodes()) started += node->sound() != nullptr;
    bothPlaying = soundNodes()[0]->sound() != soundNodes()[1]->sound();
    animateUntilSilent();
    EXPECT_TRUE(soundNodes().empty()) << "each node leaves the scene after its own sound";
  });
  EXPECT_EQ(started, 2);
  EXPECT_TRUE(bothPlaying);
  ASSERT_GT(heard.seconds(), 0.2) << "OpenAL did not write " << sound_test::capturePath();
  EXPECT_GT(heard.peak(), 0.05f) << "the booms were heard";
}

TEST_F(ExplosionSounds, ASoundAtTheListenerIsLouderThanTwentyFiveUnitsAway) {
  auto peakAt = [this](double distance) {
    return record([&] {
             GameNode source;
             source.position = Vec3d(0, 0, distance);  // straight ahead
             source.playSound("Snd/Boom 1.wav", 10, 30);
             animateUntilSilent();
           })
        .peak();
  };
  const float near = peakAt(0);
  const float far = peakAt(25);
  EXPECT_GT(near, 0.05f);
  EXPECT_GT(far, 0.0f) << "still heard inside the maximum distance";
  // Full loudness within 10 units, 10 / (10 + 15) of it at 25.
  EXPECT_GT(near, far * 2);
}

}  // namespace
