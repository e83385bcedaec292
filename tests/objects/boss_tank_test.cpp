// The boss: its three lives, the reinforcement waves and shields between them, its guns, and
// the end of the boss level.
#include <gtest/gtest.h>

#include "objects/animated_nodes.h"
#include "objects/boss_tank_node.h"
#include "objects/enemy_nodes.h"
#include "objects/shots.h"
#include "shell/play_state.h"
#include "tests/objects/arena.h"
#include "tests/support/fake_tank.h"

namespace {

class Boss : public Arena {
 protected:
  void SetUp() override {
    boss = placeAs<EnemyBossTankNode>("EnemyBossTank", 12.5, 10, 0);
    ASSERT_TRUE(boss);
  }
  /// A stand-in player who cannot be hurt, the controlled object.
  FakeTank* player(double x, double y) {
    FakeTank* tank = new FakeTank;
    tank->solid = true;
    tank->bounce = 0.4;  // the player's tank's material
    tank->grip = 0.5;
    tank->maxHealth = tank->health = 1e9;
    tank->position = Vec3d(x, y, 0);
    game.activeNodes.add(tank);
    game.controlled = tank;
    return tank;
  }
  /// Takes a life the way a shell would: health knocked to 0 or below.
  void knockOut() {
    boss->health = -1;
    boss->stepUpdate(5);
  }
  /// Lets the shield run out at once.
  void dropShield() {
    boss->shieldTimer = 0;
    boss->stepUpdate(5);
    ASSERT_FALSE(boss->shielded);
  }
  static int reinforcements(const char* kind) {
    int found = 0;
    for (int i = 0; i < game.activeNodes.count; ++i) {
      const GameNode* node = game.activeNodes.nodes[i];
      if (node->name == kind && node->position.Z == -20) ++found;
    }
    return found;
  }
  EnemyBossTankNode* boss = nullptr;
};

TEST_F(Boss, StartsWithThreeLivesAndTheGeneralAboard) {
  EXPECT_EQ(boss->lives, 3);
  EXPECT_EQ(boss->health, 60);
  EXPECT_EQ(boss->role, 1u);
  ASSERT_GE(game.activeNodes.count, 2);
  BigBadNode* general = dynamic_cast<BigBadNode*>(game.activeNodes.nodes[game.activeNodes.count - 2]);
  ASSERT_TRUE(general);
  EXPECT_EQ(general->host, boss);
  frames(1);
  EXPECT_EQ(general->position.X, boss->position.X);
  EXPECT_EQ(general->position.Y, boss->position.Y);
  // Its own rider neither hides the player from it nor blocks its way.
  FakeTank* target = player(12.5, 30);
  EXPECT_TRUE(game.lineOfSight(boss, target));
  boss->velocity = Vec3d(0, 0.001, 0);
  EXPECT_EQ(boss->firstHitAhead(7), nullptr);
}

TEST_F(Boss, NeverSmokesOnItsFirstLife) {
  player(12.5, 30);
  frames(200);
  EXPECT_EQ(boss->smokeTimer, 150);
  EXPECT_EQ(boss->lives, 3);
}

TEST_F(Boss, EachLostLifeCallsAWaveAndRaisesTheShield) {
  struct Wave {
    int lives;
    int hovers, dozers;
    double shield;
  };
  // After the first life: two hover tanks, 16 s. After the second: two dozers and a hover
  // tank more, 24 s.
  const Wave waves[] = {{2, 2, 0, 8000}, {1, 3, 2, 12000}};
  for (const Wave& wave : waves) {
    SCOPED_TRACE(wave.lives);
    knockOut();
    EXPECT_EQ(boss->lives, wave.lives);
    EXPECT_TRUE(boss->shielded);
    EXPECT_EQ(boss->shieldTimer, wave.shield - 5);
    EXPECT_EQ(boss->health, 60) << "held full while shielded";
    EXPECT_EQ(boss->damage, 30) << "what touches the shield is hurt";
    EXPECT_EQ(reinforcements("EnemyHover"), wave.hovers);
    EXPECT_EQ(reinforcements("EnemyDozer"), wave.dozers);
    // No amount of damage ends the shield early.
    boss->health = -500;
    boss->stepUpdate(5);
    EXPECT_EQ(boss->health, 60);
    EXPECT_EQ(boss->lives, wave.lives);
    while (boss->shielded) boss->stepUpdate(5);
    boss->stepUpdate(5);
    EXPECT_EQ(boss->damage, 0) << "down again";
    EXPECT_EQ(boss->health, 60);
  }
}

TEST_F(Boss, BlowsTakenBehindTheShieldNeverBurnItDown) {
  knockOut();
  ASSERT_TRUE(boss->shielded);
  const double countdown = boss->wreckTimer;
  // A spike trap under it strikes for 100 in every step it is up: 16 s of that.
  while (boss->shielded) {
    boss->health -= 100;
    boss->stepUpdate(5);
  }
  EXPECT_FALSE(boss->dead);
  EXPECT_EQ(boss->lives, 2);
  EXPECT_EQ(boss->wreckTimer, countdown);
}

TEST_F(Boss, SmokesFasterAsItLosesLives) {
  knockOut();
  boss->shielded = false;
  boss->smokeTimer = 150;
  for (int i = 0; i < 15; ++i) boss->stepUpdate(5);
  EXPECT_EQ(boss->smokeTimer, 75) << "second life: 150 units between puffs";
  dropShield();
  knockOut();
  boss->shielded = false;
  boss->smokeTimer = 150;
  for (int i = 0; i < 15; ++i) boss->stepUpdate(5);
  EXPECT_EQ(boss->smokeTimer, 0) << "last life: 75";
}

TEST_F(Boss, ChainGunPausesAfterAShellAndAlternatesSides) {
  player(12.5, 30);
  boss->stepUpdate(5);
  ASSERT_EQ(countOf<ProjectileNode>(game.activeNodes), 1) << "lined up: a shell";
  EXPECT_EQ(boss->chainTimer, 200 - 12.5);
  // The shell's 200 pauses the chain gun for 80 units.
  int waited = 5;
  while (game.sweptNodes.count == 0 && waited < 1000) {
    boss->stepUpdate(5);
    waited += 5;
  }
  EXPECT_EQ(waited, 85);
  const double firstX = game.sweptNodes.nodes[0]->position.X;
  while (game.sweptNodes.count < 2) boss->stepUpdate(5);
  const double secondX = game.sweptNodes.nodes[1]->position.X;
  EXPECT_NEAR(firstX + secondX, 2 * 12.5, 1e-6) << "0.9 either side of the centre line";
  EXPECT_NEAR(std::fabs(firstX - secondX), 1.8, 1e-6);
}

TEST_F(Boss, ShieldShocksWhatTouchesItAndOnlyThen) {
  FakeTank tank;
  boss->onHit(&tank, {0, 0});
  EXPECT_EQ(game.forceNodes.count, 0);
  knockOut();
  const int before = game.forceNodes.count;
  FakeTank plane;
  plane.passive = 1;
  boss->onHit(&plane, {0, 0});
  EXPECT_EQ(game.forceNodes.count, before);
  boss->onHit(&tank, {0, 0});
  ASSERT_EQ(game.forceNodes.count, before + 1);
  EXPECT_EQ(game.forceNodes.nodes[before]->fieldStrength, 0.2);
  EXPECT_EQ(played("Snd/Electric Shock.wav"), 1);
}

TEST_F(Boss, DestroyedOnItsLastLifeAndTheLevelIsWonOnceTheWaveIsGoneToo) {
  player(12.5, -40);
  knockOut();
  dropShield();
  knockOut();
  dropShield();
  ASSERT_EQ(boss->lives, 1);
  // The last life: below 0 it burns 1000 units, then it is gone.
  boss->health = -1;
  frames(1, 5);
  EXPECT_EQ(boss->lives, 1);
  EXPECT_TRUE(alive(boss));
  ASSERT_TRUE(runUntil([&] { return !alive(boss); }, 600, 5));
  EXPECT_TRUE(game.enemyKilled);
  game.updatePlayState(16);
  EXPECT_EQ(game.mode, PlayState::playing) << "reinforcements remain";
  for (int i = 0; i < game.activeNodes.count; ++i)
    if (game.activeNodes.nodes[i]->role == 1) game.activeNodes.nodes[i]->dead = true;
  frames(1);
  game.updatePlayState(16);
  EXPECT_EQ(game.mode, PlayState::allEnemiesDestroyed) << "every enemy gone";
}

}  // namespace
