// Effects: lives, size curves, drift, textures, and what a full list does with a newcomer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects/effect_spawning.h"
#include "effects/fx_nodes.h"
#include "physics/world_step.h"
#include "shell/game_random.h"
#include "tests/effects/effects_fixture.h"

namespace {

using EffectNodes = EffectsWorld;

/// Runs one physics sub-step of dt time units on the whole world.
void step(double dt) { runSubStep(game, dt); }

// Each gap between checkpoints is run as a single sub-step. For example, the size-10 explosion
// rises from 1 to 10 over 100 units (5.5 at 50) and falls to 0.1 at 300; 5.05 at 200 is midway
// between 10 and 0.1.
TEST_F(EffectNodes, SizeFollowsTheCurveAndTheEffectDiesOnlyBelowZeroLife) {
  struct Checkpoint {
    double elapsed;  ///< time units since birth
    double size;
  };
  const struct {
    const char* name;
    std::function<FXNode*()> make;
    double lifeSpan;
    std::vector<Checkpoint> curve;
  } cases[] = {
      {"explosion of size 10",
       [] { return new FXExplosionNode(Vec3d(0, 0, 0), 10); },
       300,
       {{0, 1}, {50, 5.5}, {100, 10}, {200, 5.05}, {300, 0.1}}},
      {"blast flare without size",
       [] { return new FXBlastFlareNode(Vec3d(0, 0, 0)); },
       100,
       {{0, 1}, {50, 2.5}, {100, 4}}},
      {"blast flare of size 8",
       [] { return new FXBlastFlareNode(Vec3d(0, 0, 0), 8); },
       100,
       {{0, 2}, {100, 8}}},
      {"blast wave of size 2",
       [] { return new FXBlastWaveNode(Vec3d(0, 0, 0), Vec3d(1, 0, 0), 0, 2); },
       150,
       {{0, 0.1}, {50, 2}, {150, 0.5}}},
      // Its life equals its peak time: it shrinks from birth.
      {"blast wave of size 3",
       [] { return new FXBlastWaveNode(Vec3d(0, 0, 0), Vec3d(1, 0, 0), 0, 3); },
       100,
       {{0, 3}, {50, 1.75}, {100, 0.5}}},
      {"dust",
       [] { return new FXDustNode(Vec3d(0, 0, 0), Vec3d(0, 0, 0)); },
       600,
       {{0, 0.1}, {590, 4}, {600, 1}}},
      {"shine", [] { return new FXShineNode(Vec3d(0, 0, 0)); }, 200, {{0, 0.1}, {150, 0.7}, {200, 0.1}}},
      {"spark", [] { return new FXSparkNode(Vec3d(0, 0, 0), 2, "O"); }, 50, {{0, 0.7}, {45, 1}, {50, 0.7}}},
      {"blue spark",
       [] { return new FXBlueSparkNode(Vec3d(0, 0, 0), 3); },
       50,
       {{0, 0.7}, {45, 1}, {50, 0.7}}},
      {"flare", [] { return new FXFlareNode(Vec3d(0, 0, 0)); }, 100, {{0, 1}, {20, 1.5}, {100, 0.1}}},
      {"standing puff", [] { return new FXPuffNode(Vec3d(0, 0, 0)); }, 100, {{0, 0.2}, {100, 2}}},
      {"drifting puff of size 3",
       [] { return new FXPuffNode(Vec3d(0, 0, 0), Vec3d(0, 0, 0), 3); },
       100,
       {{0, 0.3}, {90, 3}, {100, 0.3}}},
      {"red glow", [] { return new FXRedGlowNode(Vec3d(0, 0, 0)); }, 100, {{0, 0.1}, {50, 1.5}, {100, 0.1}}},
      {"trail", [] { return new FXTrailNode(Vec3d(0, 0, 0)); }, 100, {{0, 0.01}, {20, 0.4}, {100, 0.01}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // clearLevel empties the lists between cases, so the count checks see only this case's effect.
    game.clearLevel();
    FXNode* effect = c.make();
    // 0 means the effect was taken into the list; a full list returns 1, as the last test shows.
    ASSERT_EQ(spawnEffect(effect), 0);
    EXPECT_DOUBLE_EQ(effect->lifeSpan, c.lifeSpan);
    double elapsed = 0;
    for (const Checkpoint& point : c.curve) {
      step(point.elapsed - elapsed);
      elapsed = point.elapsed;
      ASSERT_EQ(game.effectNodes.count, 1) << "gone at " << elapsed;
      EXPECT_NEAR(effect->size, point.size, 1e-9) << "at " << elapsed;
      // The billboard's edge must match the size only to float precision, hence 1e-5.
      const irr::core::dimension2df edge = effect->billboard->getSize();
      EXPECT_NEAR(edge.Width, point.size, 1e-5);
      EXPECT_NEAR(edge.Height, point.size, 1e-5);
    }
    // Stepping to exactly lifeSpan leaves a life of 0; the further 0.01 makes it negative.
    step(c.lifeSpan - elapsed);
    ASSERT_EQ(game.effectNodes.count, 1) << "a life of exactly 0 is not yet over";
    EXPECT_FALSE(effect->dead);
    step(0.01);
    EXPECT_EQ(game.effectNodes.count, 0) << "removed in the step its life dropped below 0";
  }
}

// Each 5-unit step takes 5 off the 300-unit life. After 60 steps the life is 0 and the effect
// stays; the 61st makes it -5 and removes it with its billboard. The 1000-step cap ends the loop
// should the effect never go.
TEST_F(EffectNodes, AnExplosionLivesSixtyFrameSubStepsAndTakesItsBillboardAlong) {
  const size_t before = billboardCount();
  spawnEffect(new FXExplosionNode(Vec3d(2, 3, -1), 10));
  EXPECT_EQ(billboardCount(), before + 1);
  int steps = 0;
  while (game.effectNodes.count > 0 && steps < 1000) {
    step(5);  // a 10 ms sub-step at time scale 1
    ++steps;
  }
  EXPECT_EQ(steps, 61) << "alive through 300 time units, gone in the step past them";
  EXPECT_EQ(billboardCount(), before);
}

// The puff is drawn only by its billboard under the scene root (sceneNode is null), additive,
// unlit and white. With gravity off, 10 units at velocity (0.01, -0.02, 0) move it from (1, 2, -3)
// to (1.1, 1.8, -3), and the billboard follows.
TEST_F(EffectNodes, TheBillboardGlowsAdditivelyAndFollowsTheBody) {
  FXNode* effect = new FXPuffNode(Vec3d(1, 2, -3), Vec3d(0.01, -0.02, 0), 2);
  spawnEffect(effect);
  irr::scene::IBillboardSceneNode* billboard = effect->billboard;
  ASSERT_NE(billboard, nullptr);
  EXPECT_EQ(effect->sceneNode, nullptr);
  EXPECT_EQ(billboard->getParent(), game.sceneManager->getRootSceneNode());
  ASSERT_GE(billboard->getMaterialCount(), 1u);
  const irr::video::SMaterial& material = billboard->getMaterial(0);
  EXPECT_EQ(material.MaterialType, irr::video::EMT_TRANSPARENT_ADD_COLOR);
  EXPECT_FALSE(material.Lighting);
  irr::video::SColor top, bottom;
  billboard->getColor(top, bottom);
  EXPECT_EQ(top, irr::video::SColor(255, 255, 255, 255));
  EXPECT_EQ(bottom, irr::video::SColor(255, 255, 255, 255));
  EXPECT_EQ(billboard->getPosition(), irr::core::vector3df(1, 2, -3));

  game.gravity = 0;
  step(10);
  EXPECT_NEAR(effect->position.X, 1.1, 1e-9);
  EXPECT_NEAR(billboard->getPosition().X, 1.1f, 1e-5);
  EXPECT_NEAR(billboard->getPosition().Y, 1.8f, 1e-5);
  EXPECT_FLOAT_EQ(billboard->getPosition().Z, -3);
}

// The constructors replace any vertical velocity with -0.001, which is upward since up is negative
// Z. The dust keeps its x of 0.01, and the wave with its 0.5 argument turns (0, 2) into (0, 1).
// Over 100 units Z reaches -0.1 and the dust's x reaches 1.0.
TEST_F(EffectNodes, DustAndBlastWavesRiseSlowlyWhateverTheirVerticalSpeed) {
  FXNode* dust = new FXDustNode(Vec3d(0, 0, 0), Vec3d(0.01, 0, 0.5));
  FXNode* wave = new FXBlastWaveNode(Vec3d(0, 0, 0), Vec3d(0, 2, 4), 0.5, 1);
  EXPECT_EQ(dust->velocity, Vec3d(0.01, 0, -0.001));
  EXPECT_EQ(wave->velocity, Vec3d(0, 1, -0.001));
  spawnEffect(dust);
  spawnEffect(wave);
  game.gravity = 0;
  step(100);
  EXPECT_NEAR(dust->position.Z, -0.1, 1e-12) << "0.001 world units up per time unit";
  EXPECT_NEAR(wave->position.Z, -0.1, 1e-12);
  EXPECT_NEAR(dust->position.X, 1.0, 1e-12) << "drifts with its own velocity";
  EXPECT_FALSE(dust->falls);
  EXPECT_FALSE(dust->solid);
}

// The bands split 0..32766 into thirds starting at 0, 10923 and 21845; 32767 falls back to the
// first look.
TEST_F(EffectNodes, DustPicksOneOfThreeLooks) {
  const struct {
    int random;
    const char* texture;
  } cases[] = {
      {0, "2dnImg/DRN_Dust.jpg"},      {10922, "2dnImg/DRN_Dust.jpg"},  {10923, "2dnImg/DRN_Dust2.jpg"},
      {21844, "2dnImg/DRN_Dust2.jpg"}, {21845, "2dnImg/DRN_Dust3.jpg"}, {32766, "2dnImg/DRN_Dust3.jpg"},
      {32767, "2dnImg/DRN_Dust.jpg"},
  };
  for (const auto& c : cases) EXPECT_STREQ(FXDustNode::textureFor(c.random), c.texture) << c.random;
}

// Only the numbers 1 to 3 with exactly one upper-case R, O or Y name a texture. Any other number,
// letter, case or length gives null.
TEST_F(EffectNodes, SparkTexturesByColourAndNumber) {
  const struct {
    int number;
    const char* colour;
    const char* texture;  ///< null: not a spark the game has
  } cases[] = {
      {1, "R", "2dnImg/DRN_RedSpark1.jpg"},
      {3, "R", "2dnImg/DRN_RedSpark3.jpg"},
      {1, "O", "2dnImg/DRN_OrangeSpark1.jpg"},
      {2, "O", "2dnImg/DRN_OrangeSpark2.jpg"},
      {2, "Y", "2dnImg/DRN_YellowSpark2.jpg"},
      {3, "Y", "2dnImg/DRN_YellowSpark3.jpg"},
      {0, "R", nullptr},
      {4, "Y", nullptr},
      {-1, "O", nullptr},
      {1, "B", nullptr},
      {1, "r", nullptr},
      {1, "", nullptr},
      {2, "RO", nullptr},
  };
  for (const auto& c : cases) {
    const char* texture = FXSparkNode::textureFor(c.number, c.colour);
    if (c.texture)
      EXPECT_STREQ(texture, c.texture) << c.number << c.colour;
    else
      EXPECT_EQ(texture, nullptr) << c.number << c.colour;
  }
}

// A spark with no texture gets no billboard, yet still enters the effect list and is removed by
// the first step even at time scale 0. The three makers cover a number too high, an unknown colour
// and a blue spark numbered 0.
TEST_F(EffectNodes, AnUnknownSparkShowsNothingAndGoesAtItsFirstStepEvenWhenPaused) {
  const std::function<FXNode*()> unknown[] = {
      [] { return new FXSparkNode(Vec3d(0, 0, 0), 4, "R"); },
      [] { return new FXSparkNode(Vec3d(0, 0, 0), 1, "G"); },
      [] { return new FXBlueSparkNode(Vec3d(0, 0, 0), 0); },
  };
  for (const auto& make : unknown) {
    const size_t before = billboardCount();
    FXNode* spark = make();
    EXPECT_EQ(spark->billboard, nullptr);
    spawnEffect(spark);
    EXPECT_EQ(billboardCount(), before);
    ASSERT_EQ(game.effectNodes.count, 1);
    step(0);  // time scale 0
    EXPECT_EQ(game.effectNodes.count, 0);
  }
}

// After 100 units the explosion has 200 life left and is at its peak size of 10; fifty steps of 0
// change neither.
TEST_F(EffectNodes, TimeScaleZeroFreezesEffects) {
  FXNode* effect = new FXExplosionNode(Vec3d(0, 0, 0), 10);
  spawnEffect(effect);
  step(100);
  for (int i = 0; i < 50; ++i) step(0);
  EXPECT_DOUBLE_EQ(effect->life, 200);
  EXPECT_DOUBLE_EQ(effect->size, 10);
}

// With slotCount - 1 nodes already listed, each spawn returns 1 and the newcomer goes along with
// its billboard, leaving the list and the scene as they were.
TEST_F(EffectNodes, AFullListDeletesTheNewcomerAndItsBillboard) {
  for (int i = 0; i < NodeList::slotCount - 1; ++i) ASSERT_EQ(game.effectNodes.add(new GameNode), 0);
  const size_t before = billboardCount();
  EXPECT_EQ(spawnEffect(new FXExplosionNode(Vec3d(0, 0, 0), 10)), 1);
  EXPECT_EQ(spawnEffect(new FXDustNode(Vec3d(0, 0, 0), Vec3d(0, 0, 0))), 1);
  EXPECT_EQ(billboardCount(), before) << "nothing left in the scene that nobody steps";
  EXPECT_EQ(game.effectNodes.count, NodeList::slotCount - 1);
}

}  // namespace
