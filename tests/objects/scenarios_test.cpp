// Gameplay in small arenas, frame by frame through the real world step, with the player's
// controls pressed as keys: what a player should be able to do with the tank.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>

#include "effects/explosion_node.h"
#include "effects/fx_nodes.h"
#include "objects/bit_node.h"
#include "objects/destructable_wall_node.h"
#include "objects/flagpole_node.h"
#include "objects/player_hover_tank_node.h"
#include "objects/shots.h"
#include "objects/static_props.h"
#include "shell/play_state.h"
#include "sound/sound_engine.h"
#include "tests/objects/stand_ins.h"
#include "tests/objects/tank_arena.h"
#include "tests/support/tone_file.h"

namespace {

// Keys live in game.receiver.keys and stay down across frames until released. Every hold therefore
// needs a matching release, or it carries into the rest of the test.
class Scenario : public TankArena {
 protected:
  Scenario() {
    game.forceWindowActive = true;  // the controls act only for a window with focus
  }
  /// The player's tank dropped in at `at` (as a level places it) and settled on the ground.
  PlayerHoverTankNode* landedTank(Vec3d at, double angle = 0) {
    PlayerHoverTankNode* tank = make<PlayerHoverTankNode>("PlayerHoverTank", at, angle);
    EXPECT_NE(tank, nullptr);
    if (!tank) return nullptr;
    // 1500 units let the 10-unit drop finish, so Z is exactly 0. Callers treat a null tank as a
    // failure already recorded.
    advance(1500);
    EXPECT_EQ(tank->position.Z, 0);
    return tank;
  }
  static void hold(int key) { game.receiver.keys[key] = true; }
  static void release(int key) { game.receiver.keys[key] = false; }
  /// Presses a key for one 10 ms frame.
  static void tap(int key) {
    hold(key);
    advance(5);
    release(key);
  }
  /// One frame as the play loop runs it: the world, then the play-state rules.
  static void playFrame() {
    // The play-state rules get the same 10 ms the world has just stepped.
    game.frameMillis = 10;
    game.stepWorld();
    game.updatePlayState(10);
  }
};

TEST_F(Scenario, AShellBlownBackByTheAirBlastDestroysTheTurretThatFiredIt) {
  PlayerHoverTankNode* tank = landedTank(Vec3d(0, 0, 0));
  // Heading 180 faces -y, toward the tank 20 units away.
  TurretStandIn* turret = new TurretStandIn(Vec3d(0, 20, 0), 180);
  game.activeNodes.add(turret);
  ASSERT_EQ(turret->fireShell(), 0);
  // fireShell appends the shell, so it is the last node in activeNodes.
  ProjectileNode* shell = dynamic_cast<ProjectileNode*>(game.activeNodes.nodes[game.activeNodes.count - 1]);
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->owner, turret);
  // Fire as the shell comes within 4 units of the muzzle.
  const bool near = advanceUntil(2000, [&] { return shell->position.Y < 5; });
  ASSERT_TRUE(near);
  tap(game.keyMap.fire);
  // Outside cannon mode the fire key makes the air blast, and a reloadTimer of 400 right after the
  // tap shows it went off.
  EXPECT_EQ(tank->reloadTimer, 400) << "the blast went off";
  bool turnedBack = false;
  // The loop stops once the shell has left the list. A positive Y velocity in any frame means the
  // blast turned it back toward the turret.
  advanceUntil(2000, [&] {
    if (!inList(game.activeNodes, shell)) return true;
    if (shell->velocity.Y > 0) turnedBack = true;
    return false;
  });
  EXPECT_TRUE(turnedBack);
  EXPECT_EQ(tank->health, 100) << "the shell never reached the tank";
  EXPECT_LT(turret->health, 0) << "it hit the turret";
  // The wreck burns for 1000 time units, then explodes and is gone.
  EXPECT_TRUE(advanceUntil(1500, [&] { return !inList(game.activeNodes, turret); }));
  EXPECT_EQ(played("Snd/Boom 1.wav"), 2) << "the shell's blast, then the turret's";
}

TEST_F(Scenario, TheAirBlastShovesAHoverTankAndACrate) {
  PlayerHoverTankNode* tank = landedTank(Vec3d(0, 0, 0));
  HoverStandIn* hover = new HoverStandIn(Vec3d(-1, 5, 0));
  game.activeNodes.add(hover);
  CrateNode* crate = make<CrateNode>("Crate", Vec3d(1.5, 7, 0));
  ASSERT_NE(crate, nullptr);
  tap(game.keyMap.fire);
  EXPECT_EQ(tank->reloadTimer, 400);
  double lift = 0;
  // lift keeps the lowest Z seen, which is the highest point. The predicate never returns true, so
  // all 1000 units run.
  advanceUntil(1000, [&] {
    lift = std::min(lift, hover->position.Z);
    return false;
  });
  // The tank faces +y at heading 0. The hover tank must travel more than 5 units from Y 5, and the
  // crate more than 3 from Y 7.
  EXPECT_GT(hover->position.Y, 5 + 5) << "shoved along the blast";
  EXPECT_GT(crate->position.Y, 8 + 2);
  // Lifted a little: one blast lifts a hover tank a few hundredths of a unit, far from
  // the unit that would ground it.
  EXPECT_LT(lift, 0);
}

TEST_F(Scenario, ATankMoreThanAUnitUpCanNeitherDriveNorFire) {
  // The player's tank drops in from 10 units up with the forward and fire keys held.
  PlayerHoverTankNode* tank = make<PlayerHoverTankNode>("PlayerHoverTank", Vec3d(0, 0, 0));
  ASSERT_NE(tank, nullptr);
  hold(game.keyMap.forward);
  hold(game.keyMap.fire);
  // While the tank is more than a unit up (Z at or below -1), every frame must show no forward
  // speed and no force node. The loop ends once the tank comes down past -1.
  ASSERT_TRUE(advanceUntil(2000, [&] {
    if (tank->position.Z > -1) return true;
    EXPECT_EQ(tank->velocity.Y, 0) << "at height " << tank->position.Z;
    EXPECT_EQ(game.forceNodes.count, 0);
    return false;
  }));
  // Three BlastNodes make up the blast's centre lobe and its two side lobes.
  EXPECT_EQ(countOf<BlastNode>(game.forceNodes), 3) << "down to a unit it fires";
  release(game.keyMap.fire);
  advance(500);
  EXPECT_GT(tank->position.Y, 1) << "and drives";
  release(game.keyMap.forward);
}

TEST_F(Scenario, AWallShotBelowZeroBurstsOnceIntoFragmentsEffectsAndRubble) {
  // In cannon mode the fire key shoots a shell instead of the air blast.
  game.cannonMode = true;
  PlayerHoverTankNode* tank = landedTank(Vec3d(0, 0, 0));
  DestructableWallNode* wall = make<DestructableWallNode>("Wall", Vec3d(0, 8, 0));
  ASSERT_NE(wall, nullptr);
  tap(game.keyMap.fire);
  ASSERT_TRUE(advanceUntil(1000, [&] { return wall->health < 0; }));
  // 80 - 99 = -19 after a single shell.
  EXPECT_NEAR(wall->health, 80 - 99, 0.5) << "one shell, 99 damage";
  EXPECT_EQ(played("Snd/Boom 1.wav"), 1) << "the shell's";
  // Step up to the frame in which the wall will go, then look at what that frame adds.
  ASSERT_TRUE(advanceUntil(20, [&] { return wall->collapseTimer >= 10; }));
  // The snapshot lets the checks below count only what the final step adds.
  std::set<const GameNode*> before;
  for (const NodeList* list : {&game.activeNodes, &game.effectNodes})
    for (int i = 0; i < list->count; ++i) before.insert(list->nodes[i]);
  const int smallBursts = played("Snd/Boom 2.wav");
  advance(5);
  EXPECT_FALSE(inList(game.activeNodes, wall));
  EXPECT_EQ(played("Snd/Boom 2.wav"), smallBursts + 1) << "the small burst due in the same step";
  int fragments = 0, effects = 0;
  for (int i = 0; i < game.activeNodes.count; ++i)
    if (!before.count(game.activeNodes.nodes[i]) && dynamic_cast<BitNode*>(game.activeNodes.nodes[i]))
      ++fragments;
  for (int i = 0; i < game.effectNodes.count; ++i) {
    const FXNode* effect = static_cast<const FXNode*>(game.effectNodes.nodes[i]);
    // Not the tank's own dust, nor the small burst's fireball of size 2.
    if (before.count(effect) || effect->position.getDistanceFrom(tank->position) < 3) continue;
    if (dynamic_cast<const FXExplosionNode*>(effect) && effect->peakSize == 2) continue;
    ++effects;
  }
  // 10 fragments come from the final burst and 1 from the small burst in the same step.
  EXPECT_EQ(fragments, 10 + 1);
  EXPECT_EQ(effects, 34);
  EXPECT_EQ(played("Snd/Boom 1.wav"), 2);
  ASSERT_EQ(game.sceneryNodes.count, 1);
  EXPECT_EQ(game.sceneryNodes.nodes[0]->name, "smallWallDestroyed");
  advance(1000);
  EXPECT_EQ(played("Snd/Boom 1.wav"), 2) << "it bursts once";
  EXPECT_EQ(game.sceneryNodes.count, 1);
}

TEST_F(Scenario, DrivingIntoTheFlagpoleWinsOnlyOnceEveryEnemyIsGone) {
  mkdir((world.path() + "/Snd").c_str(), 0755);
  ASSERT_TRUE(writeTone(world.path() + "/Snd/Winner2.wav", 2));
  PlayerHoverTankNode* tank = landedTank(Vec3d(0, 0, 0));
  FlagpoleNode* pole = make<FlagpoleNode>("Flagpole", Vec3d(0, 6, 0));
  // One living enemy keeps the mode at playing however often the tank touches the pole.
  TurretStandIn* enemy = new TurretStandIn(Vec3d(30, 30, 0), 0);
  game.activeNodes.add(enemy);
  ASSERT_NE(pole, nullptr);
  hold(game.keyMap.forward);
  bool touched = false;
  for (int frame = 0; frame < 400; ++frame) {
    playFrame();
    // Each frame is ORed in, so a touch in any frame counts.
    touched = touched || pole->touched;
  }
  EXPECT_TRUE(touched) << "the tank drove into the pole";
  EXPECT_GT(tank->position.Y, 3);
  EXPECT_EQ(game.mode, PlayState::playing) << "an enemy remains";
  EXPECT_FALSE(game.soundEngine->isCurrentlyPlaying("Snd/Winner2.wav"));

  enemy->dead = true;
  // With the enemy marked dead, the next frame's play-state rules open the goal.
  playFrame();
  EXPECT_EQ(game.mode, PlayState::allEnemiesDestroyed) << "every enemy gone";
  // The forward key is still held, so the tank keeps pressing on the pole until the mode leaves
  // allEnemiesDestroyed.
  for (int frame = 0; frame < 400 && game.mode == PlayState::allEnemiesDestroyed; ++frame) playFrame();
  EXPECT_EQ(game.mode, PlayState::won);
  EXPECT_TRUE(game.soundEngine->isCurrentlyPlaying("Snd/Winner2.wav"));
  release(game.keyMap.forward);
  game.soundEngine->stopAllSounds();
}

TEST_F(Scenario, AWreckJustBelowZeroRecoversButOneHeldDownExplodesAndTheLevelIsLost) {
  PlayerHoverTankNode* tank = landedTank(Vec3d(0, 0, 0));
  tank->health = -1;
  hold(game.keyMap.forward);
  // Repair at 0.02 per unit over 45 units takes -1 to -0.1, so it is still a wreck and has not
  // moved.
  advance(45);
  EXPECT_LE(tank->health, 0);
  EXPECT_NEAR(tank->position.Y, 0, 1e-9) << "a wreck does not drive";
  // Ten more units take it from -0.1 to 0.1.
  advance(10);
  EXPECT_GT(tank->health, 0) << "0.02 per time unit: back above 0 after 50";
  advance(100);
  EXPECT_GT(tank->position.Y, 0.01) << "and drives again";
  // 2500 units at 0.04 alone would add 100, so health reaches the cap of 100.
  advance(2500);  // 0.04 per time unit while damaged
  EXPECT_TRUE(inList(game.activeNodes, tank));
  EXPECT_EQ(tank->health, 100);
  EXPECT_EQ(game.controlled, tank);
  release(game.keyMap.forward);

  tank->health = -1000;
  const double wreckedFor = tank->wreckTimer;  // never reset: the countdown goes on
  // The explosion falls due 1000 - wreckedFor units from now, so stopping 5 short leaves the tank
  // in place.
  advance(1000 - wreckedFor - 5);
  EXPECT_TRUE(inList(game.activeNodes, tank));
  EXPECT_EQ(game.mode, PlayState::playing);
  // Ten more units cross the deadline: the tank explodes, the controls are released and the level
  // is lost.
  advance(10);
  EXPECT_FALSE(inList(game.activeNodes, tank));
  EXPECT_EQ(game.controlled, nullptr);
  EXPECT_EQ(game.mode, PlayState::lost);
  EXPECT_EQ(played("Snd/Boom 1.wav"), 1);
}

TEST_F(Scenario, InCannonModeThePrimaryFireShootsAShellEvery1000Units) {
  game.cannonMode = true;
  landedTank(Vec3d(0, 0, 0));
  hold(game.keyMap.fire);
  advance(2500);
  release(game.keyMap.fire);
  EXPECT_EQ(countOf<ProjectileNode>(game.activeNodes), 3) << "at 0, 1000 and 2000";
  EXPECT_EQ(played("Snd/Cannon 1.wav"), 3);
  // No BlastNode, because in cannon mode the fire key does not make the air blast.
  EXPECT_EQ(countOf<BlastNode>(game.forceNodes), 0);
}

TEST_F(Scenario, PigModeDressesTheTankAsAPig) {
  irr::scene::IMeshCache* meshes = game.sceneManager->getMeshCache();
  // Registering meshes under the exact paths the tanks load gives both tanks a real scene node
  // whose mesh can be compared.
  irr::scene::IAnimatedMesh* tankMesh =
      game.sceneManager->addHillPlaneMesh("NdeMsh/PlayerHoverTank.b3d", {1, 1}, {1, 1});
  irr::scene::IAnimatedMesh* pigMesh =
      game.sceneManager->addHillPlaneMesh("NdeMsh/PigTank.b3d", {1, 1}, {1, 1});
  PlayerHoverTankNode* plain = make<PlayerHoverTankNode>("PlayerHoverTank", Vec3d());
  // pigMode takes effect when a tank is built, so the plain tank keeps the ordinary mesh.
  game.pigMode = true;
  PlayerHoverTankNode* pig = make<PlayerHoverTankNode>("PlayerHoverTank", Vec3d(5, 0, 0));
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(pig, nullptr);
  ASSERT_NE(plain->sceneNode, nullptr);
  ASSERT_NE(pig->sceneNode, nullptr);
  EXPECT_EQ(plain->sceneNode->getMesh(), tankMesh);
  EXPECT_EQ(pig->sceneNode->getMesh(), pigMesh);
  EXPECT_EQ(pig->mass, 2 * plain->mass);
  EXPECT_EQ(pig->driveSpeed, 0.02);
  EXPECT_EQ(game.controlled, pig) << "the newest tank takes the controls";
  advance(1500);
  // Once the tank has landed, firing plays Pig.wav in place of AirBlast.wav.
  tap(game.keyMap.fire);
  EXPECT_EQ(played("Snd/Pig.wav"), 1);
  EXPECT_EQ(played("Snd/AirBlast.wav"), 0);
  // The level is cleared first, so no scene node remains when the meshes leave the cache.
  game.clearLevel();
  meshes->removeMesh(tankMesh);
  meshes->removeMesh(pigMesh);
}

}  // namespace
