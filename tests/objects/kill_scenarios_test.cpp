// Every way a level offers to destroy an enemy, played start to finish on the real world step
// with the player's real tank: the enemy must end removed, counted as a kill.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/enemy_nodes.h"
#include "objects/hazard_nodes.h"
#include "objects/player_hover_tank_node.h"
#include "tests/objects/arena.h"

namespace {

class Kills : public Arena {
 protected:
  /// The player's tank on the ground at a place, facing along `angle`.
  PlayerHoverTankNode* playerTank(double x, double y, double angle) {
    PlayerHoverTankNode* tank = placeAs<PlayerHoverTankNode>("PlayerHoverTank", x, y, angle);
    tank->position.Z = 0;  // as if it had already dropped in
    return tank;
  }
  /// The player holds the fire key: an air blast whenever the tank is ready.
  static void holdFire() {
    game.forceWindowActive = true;
    game.receiver.keys[game.keyMap.fire] = true;
  }
  /// Holds the turn keys that bring the player's heading onto the target, as a player aiming
  /// would (within 2 degrees).
  static void aimAt(const GameNode& player, const GameNode& target) {
    const double dx = target.position.X - player.position.X, dy = target.position.Y - player.position.Y;
    double off = std::atan2(dx, dy) * 180 / 3.141592653589793 - player.angle;
    off = std::remainder(off, 360.0);
    game.forceWindowActive = true;
    game.receiver.keys[game.keyMap.turnRight] = off > 2;
    game.receiver.keys[game.keyMap.turnLeft] = off < -2;
  }
  /// Plays frames of one sub-step each until the enemy is removed; true when it was, and the
  /// removal was counted as a kill. A player given aims at `aim` (the enemy when none).
  static bool destroyed(const GameNode* enemy, int limit, const GameNode* player = nullptr,
                        const GameNode* aim = nullptr) {
    for (int i = 0; i < limit; ++i) {
      if (player && alive(player) && alive(aim ? aim : enemy)) aimAt(*player, aim ? *aim : *enemy);
      frames(1, 5);
      if (!alive(enemy)) return game.enemyKilled;
    }
    return false;
  }
};

TEST_F(Kills, ATurretsOwnShellBlownBack) {
  // The player has only the air blast: the one shell that can hurt the turret is its own.
  GameNode* turret = place("EnemyTurret", 0, 10, 180);
  PlayerHoverTankNode* player = playerTank(0, 0, 0);
  holdFire();
  EXPECT_TRUE(destroyed(turret, 8000, player));
}

// The shoved tanks stand side-on to the player, so that none of their own shells (which the
// blast would turn back on them) can be what destroys them.
TEST_F(Kills, AHoverTankShovedOntoAMine) {
  GameNode* enemy = place("EnemyHoverTank", 0, 4, 90);
  GameNode* mine = place("Mine", 0, 6.6);
  PlayerHoverTankNode* player = playerTank(0, 0, 0);
  holdFire();
  EXPECT_TRUE(destroyed(enemy, 8000, player));
  EXPECT_FALSE(alive(mine));
}

TEST_F(Kills, AHoverTankShovedIntoAStrikingSpikeTrap) {
  // Blasted back onto the trap and held there against a wall until the spikes shoot up.
  world.define("block", "Obstacle");
  game.createNode("block", Vec3d(0, 9.6, 0), 0, nullptr);
  GameNode* enemy = place("EnemyHoverTank", 0, 5, 90);
  place("SpikeTrap", 0, 7.9);
  PlayerHoverTankNode* player = playerTank(0, 0, 0);
  holdFire();
  EXPECT_TRUE(destroyed(enemy, 8000, player));
  EXPECT_GT(played("Snd/Slide.wav"), 0);
}

TEST_F(Kills, AHoverTankShovedIntoASpinningBlade) {
  GameNode* enemy = place("EnemyHoverTank", 0, 4, 90);
  place("SpinningBlade", 0, 8);
  PlayerHoverTankNode* player = playerTank(0, 0, 0);
  holdFire();
  EXPECT_TRUE(destroyed(enemy, 8000, player));
}

TEST_F(Kills, AHoverTankShovedOntoACoil) {
  GameNode* enemy = place("EnemyHoverTank", 0, 4, 90);
  // The coil throws the tank back; the player keeps blasting it in again.
  GameNode* coil = place("Coil", 0, 6.5);
  PlayerHoverTankNode* player = playerTank(0, 0, 0);
  holdFire();
  EXPECT_TRUE(destroyed(enemy, 8000, player, coil));
  EXPECT_GT(played("Snd/Electric Shock.wav"), 0);
}

TEST_F(Kills, AHoverTankStruckByAWreckingBall) {
  // The tank stands with its back to a wall; the ball is blasted into it.
  world.define("block", "Obstacle");
  game.createNode("block", Vec3d(0, 9.6, 0), 0, nullptr);
  GameNode* enemy = place("EnemyHoverTank", 0, 7.9, 180);
  GameNode* ball = place("WreckingBall", 0, 3.5);
  PlayerHoverTankNode* player = playerTank(0, 0, 0);
  holdFire();
  EXPECT_TRUE(destroyed(enemy, 8000, player, ball));
  EXPECT_GT(ball->position.Y, 5) << "the ball was driven into the tank";
}

TEST_F(Kills, AMinePushedByACrateIntoAMachineGunTurret) {
  // The mine lies right by the turret: the crate's touch sets it off, and it reaches the
  // turret in the same moment.
  GameNode* turret = place("EnemyMGTurret", 0, 12, 0);
  GameNode* mine = place("Mine", 0, 12 - 0.878 - 0.3 - 0.01);
  GameNode* crate = place("Crate", 0, 8);
  PlayerHoverTankNode* player = playerTank(0, 5, 0);
  holdFire();
  EXPECT_TRUE(destroyed(turret, 8000, player, crate));
  EXPECT_FALSE(alive(mine));
}

TEST_F(Kills, ADozerRammedIntoAMine) {
  GameNode* dozer = place("EnemyDozer", 0, 0, 0);
  GameNode* mine = place("Mine", 0.8, 6);
  playerTank(0, 14, 180);
  EXPECT_TRUE(destroyed(dozer, 8000));
  EXPECT_FALSE(alive(mine));
}

}  // namespace
