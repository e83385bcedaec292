// The figures: the clip player, the pilot's moods and ejection, the flag on the pole, the
// general's fall, and what a figure does when its host is removed.
#include "objects/animated_nodes.h"

#include <gtest/gtest.h>

#include "effects/fx_nodes.h"
#include "shell/game_random.h"
#include "shell/play_state.h"
#include "tests/objects/arena.h"
#include "tests/support/fake_tank.h"

namespace {

class Figures : public Arena {
 protected:
  /// A stand-in host in the active list with a figure of the given definition riding it.
  template <class Figure>
  Figure* mounted(const std::string& definition) {
    // The host starts at 100 of 100 health. Tests push health below zero to mark the host wrecked.
    host = new FakeTank;
    host->maxHealth = host->health = 100;
    game.activeNodes.add(host);
    game.createNode(definition, host->position, 0, host);
    // The figure is read back as the newest node in the active list, so the factory must append it
    // there. If that node is another class, the `dynamic_cast` returns null, which the tests
    // assert against.
    return dynamic_cast<Figure*>(game.activeNodes.nodes[game.activeNodes.count - 1]);
  }
  FakeTank* host = nullptr;
};

TEST_F(Figures, ClipsAdvanceWrapAndHandOverToIdle) {
  struct Case {
    AnimationClip clip;
    double startFrame;
    double dt;
    double frame;
    bool backToIdle;
  };
  // Each step advances the frame by speed × dt × clip length. For example, 0.005 × 5 × 100 = 2.5,
  // and 0.0006 × 5 × 98 = 0.294. A looping clip wraps by its length: 99 + 2.5 = 101.5 becomes 1.5.
  // A non-looping clip that passes its last frame (198.8 + 0.294) hands over to idle at frame 0.
  const Case cases[] = {
      {{0, 100, 0.005, true}, 99, 5, 1.5, false},      // 2.5 frames a step, wrapped
      {{0, 100, 0.005, true}, 97.5, 5, 100, false},    // exactly the last frame stays
      {{101, 199, 0.0006, false}, 198.8, 5, 0, true},  // overshoots: the idle clip from its start
      {{101, 199, 0.0006, false}, 150, 5, 150.294, false},
      {{298, 300, 0.000001, true}, 299, 5, 299.00001, false},
  };
  PilotNode* figure = mounted<PilotNode>("pilot");
  ASSERT_TRUE(figure);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "clip " << c.clip.firstFrame << "-" << c.clip.lastFrame << " from "
                                    << c.startFrame);
    AnimationClip clip = c.clip;
    figure->play(clip);
    // The frame is set after `play`, so the start frame under test is not overridden by whatever
    // `play` does to it.
    figure->frame = c.startFrame;
    figure->animate(c.dt);
    EXPECT_NEAR(figure->frame, c.frame, 1e-9);
    EXPECT_EQ(figure->animation == &figure->idleClip, c.backToIdle);
  }
}

TEST_F(Figures, PilotRidesAndFidgetsAfterStandingSixHundredUnits) {
  PilotNode* pilot = mounted<PilotNode>("pilot");
  ASSERT_TRUE(pilot);
  EXPECT_EQ(pilot->name, "Null");
  EXPECT_FALSE(pilot->solid);
  host->position = Vec3d(3, 4, -1);
  host->angle = 30;
  pilot->afterStep(5);
  EXPECT_EQ(pilot->position, host->position);
  EXPECT_EQ(pilot->angle, 30);

  // With the host moving, 200 steps (1000 units) stay idle, well past the 600 units that trigger a
  // fidget when standing.
  host->velocity = Vec3d(0.01, 0, 0);
  for (int i = 0; i < 200; ++i) pilot->afterStep(5);
  EXPECT_EQ(pilot->animation, &pilot->idleClip) << "a moving tank keeps its pilot still";
  host->velocity = Vec3d(0, 0, 0);
  // Reseeding before the expected draw and again before the step makes the pilot's choice see the
  // same first random number. A value of 16384 or more picks fidget B, and anything lower picks A.
  for (const int seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    pilot->play(pilot->idleClip);
    pilot->idleTimer = 0;
    for (int i = 0; i < 120; ++i) pilot->afterStep(5);
    EXPECT_EQ(pilot->animation, &pilot->idleClip) << "600 units exactly is not yet past 600";
    gameSeed(seed);
    const bool second = gameRand() >= 16384;
    gameSeed(seed);
    pilot->afterStep(5);
    EXPECT_EQ(pilot->animation, second ? &pilot->fidgetClipB : &pilot->fidgetClipA);
    EXPECT_EQ(pilot->idleTimer, 0);
  }
}

TEST_F(Figures, PilotCheersWhenAnEnemyDiesAndSalutesAWonLevel) {
  PilotNode* pilot = mounted<PilotNode>("pilot");
  FakeTank* enemy = new FakeTank;
  enemy->position = Vec3d(20, 0, 0);
  // With role 1 this tank counts as an enemy of the controlled host.
  enemy->role = 1;
  game.activeNodes.add(enemy);
  game.controlled = host;
  frames(1);
  EXPECT_EQ(pilot->animation, &pilot->idleClip);
  enemy->dead = true;
  frames(1);
  EXPECT_EQ(pilot->animation, &pilot->cheerClip) << "the step after the enemy went";

  // Once the cheer has run out, a won level brings the salute.
  EXPECT_TRUE(runUntil([&] { return pilot->animation == &pilot->idleClip; }, 200));
  game.mode = PlayState::won;
  frames(1);
  EXPECT_EQ(pilot->animation, &pilot->victoryClip);
}

TEST_F(Figures, PilotEjects700UnitsAfterItsTankIsWreckedAndRises) {
  PilotNode* pilot = mounted<PilotNode>("pilot");
  host->health = -1;
  // 140 steps of 5 units reach exactly 700. The 141st step is the first one past it.
  for (int i = 0; i < 140; ++i) pilot->afterStep(5);
  EXPECT_FALSE(pilot->ejected) << "700 exactly is not yet past";
  EXPECT_EQ(played("Snd/Eject.wav"), 0);
  pilot->afterStep(5);
  EXPECT_TRUE(pilot->ejected);
  EXPECT_EQ(played("Snd/Eject.wav"), 1);
  const double z = pilot->position.Z;
  pilot->afterStep(5);
  // Z falls as the figure rises: 0.025 × 5 = 0.125 per step.
  EXPECT_NEAR(pilot->position.Z, z - 0.125, 1e-12) << "up at 0.025 a unit";
  host->position = Vec3d(9, 9, 0);
  pilot->afterStep(5);
  EXPECT_NE(pilot->position.X, 9) << "no longer riding";
  EXPECT_GE(countOf<FXTrailNode>(game.effectNodes), 1);
}

TEST_F(Figures, AFigureWhoseHostIsRemovedLetsGoAtOnce) {
  // Run where freed memory is caught (the sanitizer build): nothing may read the old host.
  PilotNode* pilot = mounted<PilotNode>("pilot");
  // The second `mounted` call below replaces `host`, so the pilot's tank is kept here.
  FakeTank* tank = host;
  BigBadNode* general = mounted<BigBadNode>("general");
  game.controlled = tank;
  frames(1);
  tank->dead = true;
  // `host` now refers to the general's tank. Both hosts die in the same frame.
  host->dead = true;
  frames(1);
  EXPECT_FALSE(alive(tank));
  ASSERT_TRUE(alive(general));
  EXPECT_EQ(general->host, nullptr);
  EXPECT_EQ(general->owner, nullptr);
  frames(2);
  EXPECT_FALSE(alive(pilot)) << "a pilot without its tank removes itself";
  EXPECT_TRUE(alive(general)) << "the general stays where he was";
}

TEST_F(Figures, GeneralCollapses900UnitsAfterTheBossIsWreckedAndHoldsStill) {
  BigBadNode* general = mounted<BigBadNode>("general");
  ASSERT_TRUE(general);
  host->health = -5;
  // 180 steps make exactly 900 units, so the collapse waits for the 181st step.
  for (int i = 0; i < 180; ++i) general->afterStep(5);
  EXPECT_FALSE(general->collapsing);
  general->afterStep(5);
  EXPECT_TRUE(general->collapsing);
  EXPECT_EQ(general->animation, &general->dieClip);
  // The death clip (1 to 298 at 0.001 a unit) runs 1000 units, then the last frames hold.
  for (int i = 0; i < 203; ++i) general->afterStep(5);
  EXPECT_EQ(general->animation, &general->deadClip);
  EXPECT_GE(general->frame, 298);
  host->position = Vec3d(5, 5, 0);
  general->afterStep(5);
  EXPECT_NE(general->position.X, 5) << "no longer following";
}

TEST_F(Figures, FlagSinksAwayOnceEveryEnemyIsGoneAndIsHoistedOnVictory) {
  // The flag has no host, and its heading of 90 places the dust puff off its Y axis.
  game.createNode("flag", Vec3d(2, 3, 0), 90, nullptr);
  FlagNode* flag = dynamic_cast<FlagNode*>(game.activeNodes.nodes[game.activeNodes.count - 1]);
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->name, "Null");
  EXPECT_EQ(flag->position.Z, -5.3);
  EXPECT_FALSE(flag->solid);
  flag->afterStep(5);
  EXPECT_EQ(flag->position.Z, -5.3) << "stays up while the level is being played";
  EXPECT_EQ(flag->animation, &flag->idleClip);

  game.mode = PlayState::allEnemiesDestroyed;
  int steps = 0;
  // The flag sinks 0.02 a step (0.004 × 5), so going from −5.3 to −1 takes 215 steps. The cap of
  // 1000 stops a flag that never sinks.
  while (flag->position.Z < -1 && steps < 1000) {
    flag->afterStep(5);
    ++steps;
  }
  EXPECT_NEAR(steps, 215, 1) << "4.3 units at 0.004 a unit";
  EXPECT_EQ(flag->position.Z, 5) << "then gone below the ground";
  EXPECT_EQ(countOf<FXBlastFlareNode>(game.effectNodes), 1);
  EXPECT_EQ(countOf<FXDustNode>(game.effectNodes), 1);
  // The puff is assumed to be the first effect node.
  const FXNode* puff = static_cast<const FXNode*>(game.effectNodes.nodes[0]);
  EXPECT_NEAR(puff->position.Y, 3 + 1, 1e-6) << "one unit to the side of its heading";
  for (int i = 0; i < 10; ++i) flag->afterStep(5);
  EXPECT_EQ(game.effectNodes.count, 2) << "the puff comes once, not every step";

  game.mode = PlayState::won;
  flag->afterStep(5);
  EXPECT_TRUE(flag->textureSwapped);
  EXPECT_NEAR(flag->position.Z, -1.015, 1e-12);
  // Four hundred steps give the hoist room to overshoot if it did not stop at the top.
  for (int i = 0; i < 400; ++i) flag->afterStep(5);
  EXPECT_EQ(flag->position.Z, -5.3) << "hoisted to the top, not past it";
}

}  // namespace
