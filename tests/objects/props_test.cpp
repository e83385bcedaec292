// The props with behaviour of their own: their type-table rows, the plane, floaters and
// characters, fragments, the destructible wall and the flagpole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>

#include "effects/fx_nodes.h"
#include "objects/animated_nodes.h"
#include "objects/bit_node.h"
#include "objects/destructable_wall_node.h"
#include "objects/flagpole_node.h"
#include "objects/moving_props.h"
#include "objects/player_hover_tank_node.h"
#include "objects/shots.h"
#include "objects/static_props.h"
#include "shell/play_state.h"
#include "sound/sound_engine.h"
#include "tests/objects/tank_arena.h"
#include "tests/support/tone_file.h"

namespace {

using Props = TankArena;

// Every row here lands in activeNodes. isClass is a function pointer so that each row can check a
// different class.
struct RowCase {
  const char* typeName;
  bool solid, noSpin, fixed;
  double maxSpeed, maxSpin;
  bool (*isClass)(const GameNode*);
};

template <class T>
bool is(const GameNode* node) {
  // dynamic_cast gives null unless the node is a T or derives from one.
  return dynamic_cast<const T*>(node) != nullptr;
}

TEST_F(Props, EachNewRowBuildsItsClassIntoTheActiveList) {
  // Values as the rows set them; the vehicles change maxSpin afterwards (the tank: 1.2).
  const RowCase rows[] = {
      {"Projectile", true, false, false, 0.015, -1, is<ProjectileNode>},
      {"Character", true, false, false, -1, -1, is<CharacterNode>},
      {"Floater", true, false, false, -1, -1, is<FloaterNode>},
      {"Plane", false, true, false, -1, -1, is<PlaneNode>},
      {"PlayerHoverTank", true, false, false, 0.025, 1.2, is<PlayerHoverTankNode>},
      {"PlayerHoverTankB", true, false, false, 0.025, 1.2, is<PlayerHoverTankNode>},
      {"DestructableWall", true, true, true, -1, -1, is<DestructableWallNode>},
      {"Flagpole", true, true, true, -1, -1, is<FlagpoleNode>},
  };
  for (const RowCase& row : rows) {
    SCOPED_TRACE(row.typeName);
    // This is the same definition text as the factory table, so bounce 0.3 comes straight from the
    // file.
    world.write("NdeDat/thing.kgn",
                std::string(row.typeName) + "\nm.b3d\nt.jpg\n7\n2\n0.3\n0.4\n5\n6\n1,0\n0,1\n-1,0");
    GameNode* node = nullptr;
    // The built node comes back through the fifth argument, because its index is not fixed when
    // another node is created alongside it.
    ASSERT_EQ(game.createNode("thing", Vec3d(1, 2, 0), 90, nullptr, &node), 0);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(inList(game.activeNodes, node));  // beside its pilot or flag, if it has one
    EXPECT_TRUE(row.isClass(node));
    EXPECT_EQ(node->name, "thing");
    EXPECT_EQ(node->solid, row.solid);
    EXPECT_EQ(node->noSpin, row.noSpin);
    EXPECT_EQ(node->fixed, row.fixed);
    EXPECT_EQ(node->maxSpeed, row.maxSpeed);
    EXPECT_EQ(node->maxSpin, row.maxSpin);
    EXPECT_EQ(node->bounce, 0.3);
    game.clearLevel();
  }
}

TEST_F(Props, ThePlayersTankIsBuiltForTheAirAndTakesTheControls) {
  world.write("NdeDat/tank.kgn", "PlayerHoverTankB\nm.b3d\nt.jpg\n7\n2\n0.3\n0.4\n5\n6\n1,0\n0,1\n-1,0");
  PlayerHoverTankNode* tank = make<PlayerHoverTankNode>("tank", Vec3d(1, 2, 0), 45);
  ASSERT_NE(tank, nullptr);
  EXPECT_TRUE(tank->bVariant);
  EXPECT_EQ(game.controlled, tank);
  EXPECT_EQ(game.controlled->controlledNode(), tank);
  // The tank was asked for at Z 0 and sits at Z -10, so negative Z is up in this world.
  EXPECT_EQ(tank->position, Vec3d(1, 2, -10)) << "it drops in from 10 units up";
  EXPECT_EQ(tank->health, 100);
  EXPECT_EQ(tank->maxHealth, 100);
  // These values override the file: spinDrag is 5.0 rather than 6, while mass keeps the file's 2.
  EXPECT_EQ(tank->spinDrag, 5.0);
  EXPECT_EQ(tank->mass, 2);
  EXPECT_EQ(tank->driveSpeed, 0.012);
  EXPECT_EQ(tank->turnRate, 0.4);
  EXPECT_EQ(tank->reloadTimer, 0);
  // Its pilot rides it from the start.
  ASSERT_EQ(countOf<PilotNode>(game.activeNodes), 1);
  // Scanning every node finds the pilot wherever it landed, and the assert above makes this check
  // run exactly once.
  for (int i = 0; i < game.activeNodes.count; ++i)
    if (PilotNode* pilot = dynamic_cast<PilotNode*>(game.activeNodes.nodes[i])) {
      EXPECT_EQ(pilot->host, tank);
    }
}

TEST_F(Props, ThePlaneFliesItsHeadingAndClimbsUntouchable) {
  world.write("NdeDat/plane.kgn", "Plane\n");
  PlaneNode* plane = make<PlaneNode>("plane", Vec3d(0, 0, 0), 90);
  ASSERT_NE(plane, nullptr);
  // Heading 0 faces +y, and 90 turns it to +x, so speed 0.06 becomes velocity (0.06, 0).
  EXPECT_NEAR(plane->velocity.X, 0.06, 1e-9);
  EXPECT_NEAR(plane->velocity.Y, 0, 1e-8);  // the heading's single-precision pi
  // passive 1 and solid false are what let the plane pass through other bodies.
  EXPECT_EQ(plane->passive, 1u);
  EXPECT_FALSE(plane->solid);
  // Its climb only just beats the pull to the ground, a little more every step.
  advance(100);
  // A negative Z velocity means climbing, since negative Z is up.
  const double climb = plane->velocity.Z;
  EXPECT_LT(climb, 0);
  advance(100);
  EXPECT_LT(plane->velocity.Z, climb);
  EXPECT_LT(plane->position.Z, 0);
}

TEST_F(Props, CharactersAndFloatersTurnBackUprightTheShortWay) {
  struct Case {
    double from, dt, slowness, to;
  };
  // The slowness cases move the angle toward 0 by the fraction dt/slowness of its distance: -170 +
  // 170 * 5/100 = -161.5. 540 wraps to 180, not -180, and ends at 171. With dt/slowness = 2 the
  // fraction is capped and the angle stops at 0.
  const Case cases[] = {
      {190, 5, 100, -170 + 170 * 5 / 100.0},  // first taken to -170
      {-190, 5, 100, 170 - 170 * 5 / 100.0},
      {540, 5, 100, 180 - 180 * 5 / 100.0},
      {10, 5, 500, 10 - 10 * 5 / 500.0},
      {0.01, 200, 100, 0},  // never past upright
      {-0.01, 200, 100, 0},
  };
  for (const Case& c : cases) {
    double angle = c.from;
    turnUpright(angle, c.dt, c.slowness);
    EXPECT_NEAR(angle, c.to, 1e-12) << c.from;
  }
}

TEST_F(Props, AFloaterIsPushedBackUpOnlyBelowItsHomeLine) {
  world.write("NdeDat/buoy.kgn", "Floater\n");
  FloaterNode* floater = make<FloaterNode>("buoy", Vec3d(0, 10, 0));
  ASSERT_NE(floater, nullptr);
  // home is where the floater was built.
  EXPECT_EQ(floater->home, Vec3d(0, 10, 0));
  // Above home, at Y 10.5, afterStep adds nothing. One unit below, at Y 9, a step of 5 gives
  // exactly 0.002 along +Y.
  floater->position.Y = 10.5;
  floater->afterStep(5);
  EXPECT_EQ(floater->velocity.Y, 0);
  floater->position.Y = 9;
  floater->afterStep(5);
  EXPECT_NEAR(floater->velocity.Y, 0.002, 1e-15);
}

TEST_F(Props, AFragmentBrakesOnTheGroundAndIsGoneAfter3000Units) {
  BitNode* bit = new BitNode(Vec3d(0, 0, 0), 0, Vec3d(0.01, 0, 0));
  game.activeNodes.add(bit);
  EXPECT_EQ(bit->name, "bit");
  EXPECT_EQ(bit->shape.count, 1);
  EXPECT_EQ(bit->shape.radius, 0);
  EXPECT_EQ(bit->mass, 5);
  // On the ground at Z 0, a step of 5 multiplies X velocity by 0.98 five times: 0.01 * 0.98^5 is
  // about 0.00904.
  bit->stepUpdate(5);
  EXPECT_NEAR(bit->velocity.X, 0.01 * std::pow(0.98, 5), 1e-15);
  bit->position.Z = -1;  // in the air it flies on
  bit->stepUpdate(5);
  // The value is unchanged from the last step, so there is no braking while Z is -1.
  EXPECT_NEAR(bit->velocity.X, 0.01 * std::pow(0.98, 5), 1e-15);
  bit->position.Z = 0;
  bit->life = 3000;
  // Its 600th full sub-step spends its life; the frame's closing sub-step finds it spent.
  EXPECT_EQ(lifeOf(game.activeNodes, bit), 3000);
}

struct RepairCase {
  double before, after;
};

TEST_F(Props, AStandingWallRepairsItselfUpTo80) {
  world.write("NdeDat/wall.kgn", "DestructableWall\n");
  // A standing wall regains 0.1 per step of 5. 50 becomes 50.1 and 0 becomes 0.1, 79.95 is capped
  // at 80, and a wall below 0 is not repaired, so -0.01 stays.
  const RepairCase cases[] = {{79.95, 80}, {80, 80}, {50, 50.1}, {0, 0.1}, {-0.01, -0.01}};
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.before);
    DestructableWallNode* wall = make<DestructableWallNode>("wall", Vec3d());
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->maxHealth, 80);
    wall->health = c.before;
    wall->stepUpdate(5);
    EXPECT_NEAR(wall->health, c.after, 1e-12);
    EXPECT_LE(wall->health, 80);
    // Only a wall below 0 burns.
    EXPECT_EQ(wall->collapseTimer, c.before < 0 ? 5 : 0);
    // A burning wall's first step sets collapseTimer to that step's 5 and plays Boom 2 once.
    EXPECT_EQ(played("Snd/Boom 2.wav"), c.before < 0 ? 1 : 0);
    game.clearLevel();
    // Removing the sound scene nodes means the next case starts with none left from this one.
    for (CIrrKlangSceneNode* node : soundNodes()) node->remove();
  }
}

TEST_F(Props, ABurningWallBurstsThreeTimesAndThenOnceForAllIntoRubble) {
  DestructableWallNode* wall = make<DestructableWallNode>("Wall", Vec3d(3, 4, 0), 30);
  ASSERT_NE(wall, nullptr);
  wall->health = -1;
  // Each burning step of 5 gives one small Boom 2 burst and one fragment, so after two steps the
  // wall still stands with two of each.
  wall->stepUpdate(5);
  wall->stepUpdate(5);
  EXPECT_FALSE(wall->dead);
  EXPECT_EQ(played("Snd/Boom 2.wav"), 2);
  EXPECT_EQ(countOf<BitNode>(game.activeNodes), 2);
  // The third step finishes it. The 3 fragments and 3 effects from the small bursts are joined by
  // the final Boom 1 burst's 10 fragments, 34 effects, one force node and the rubble, placed at
  // the wall's own position and angle.
  wall->stepUpdate(5);
  EXPECT_TRUE(wall->dead);
  EXPECT_EQ(played("Snd/Boom 2.wav"), 3) << "the third small burst comes with the final one";
  EXPECT_EQ(played("Snd/Boom 1.wav"), 1);
  EXPECT_EQ(countOf<BitNode>(game.activeNodes), 3 + 10);
  EXPECT_EQ(game.effectNodes.count, 3 + 34);
  EXPECT_EQ(game.forceNodes.count, 1);
  ASSERT_EQ(game.sceneryNodes.count, 1);
  const GameNode* rubble = game.sceneryNodes.nodes[0];
  EXPECT_EQ(rubble->name, "smallWallDestroyed");
  EXPECT_EQ(rubble->position, Vec3d(3, 4, 0));
  EXPECT_EQ(rubble->angle, 30);
  // Fragments land within 1.1 wall radii, up to 3 units up.
  for (int i = 0; i < game.activeNodes.count; ++i) {
    const GameNode* bit = game.activeNodes.nodes[i];
    if (bit == wall) continue;
    const double dx = bit->position.X - 3, dy = bit->position.Y - 4;
    // The 1e-9 allows for rounding in fragments placed exactly at 1.1 radii.
    EXPECT_LE(std::sqrt(dx * dx + dy * dy), wall->shape.radius * 1.1 + 1e-9);
    // A Z from -3 to 0 means between the ground and 3 units up.
    EXPECT_LE(bit->position.Z, 0);
    EXPECT_GE(bit->position.Z, -3);
  }
}

TEST_F(Props, AFlagpoleRaisesItsFlagAndGlittersOnceTheGoalIsOpen) {
  world.write("NdeDat/flag.kgn", "Scenery\n");  // stands in for the flag figure
  FlagpoleNode* pole = make<FlagpoleNode>("Flagpole", Vec3d(5, 6, 0), 45);
  ASSERT_NE(pole, nullptr);
  // The pole places its flag in the scenery list at its own position and angle.
  ASSERT_EQ(game.sceneryNodes.count, 1);
  EXPECT_EQ(game.sceneryNodes.nodes[0]->position, Vec3d(5, 6, 0));
  EXPECT_EQ(game.sceneryNodes.nodes[0]->angle, 45);

  // 200 steps of 5, that is 1000 units, while still playing.
  for (int i = 0; i < 200; ++i) pole->afterStep(5);
  EXPECT_EQ(game.effectNodes.count, 0) << "dark while enemies remain";
  game.mode = PlayState::allEnemiesDestroyed;
  // After the goal opens, 100 steps make exactly 500 units, and the first glint needs strictly
  // more than that, so it comes at 505.
  for (int i = 0; i < 100; ++i) pole->afterStep(5);
  EXPECT_EQ(game.effectNodes.count, 0) << "500 units exactly is not yet past it";
  pole->afterStep(5);
  EXPECT_EQ(countOf<FXShineNode>(game.effectNodes), 1);
  for (int i = 0; i < 20; ++i) pole->afterStep(5);
  EXPECT_EQ(countOf<FXShineNode>(game.effectNodes), 2) << "then one glint per 100 units";
}

TEST_F(Props, TouchingTheFlagpoleWinsOnlyWithThePlayersTankAndTheGoalOpen) {
  world.write("NdeDat/box.kgn", "Crate\n");
  mkdir((world.path() + "/Snd").c_str(), 0755);
  // Winner2.wav must exist as a real file for isCurrentlyPlaying to report it.
  ASSERT_TRUE(writeTone(world.path() + "/Snd/Winner2.wav", 2));
  struct Case {
    int mode;
    bool player;
    int modeAfter;
  };
  using namespace PlayState;
  // Only allEnemiesDestroyed with the player's tank turns into won. A crate at an open goal, or
  // the tank while still playing or after losing, leaves the mode as it was.
  const Case cases[] = {{playing, true, playing},
                        {allEnemiesDestroyed, false, allEnemiesDestroyed},
                        {lost, true, lost},
                        {allEnemiesDestroyed, true, won}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " player " << c.player);
    FlagpoleNode* pole = make<FlagpoleNode>("Flagpole", Vec3d());
    PlayerHoverTankNode* tank = make<PlayerHoverTankNode>("PlayerHoverTank", Vec3d(0, -2, 0));
    CrateNode* crate = make<CrateNode>("box", Vec3d(0, 2, 0));
    ASSERT_NE(pole, nullptr);
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(crate, nullptr);
    // The conditional needs a common type, since a tank pointer and a crate pointer are unrelated.
    GameNode* toucher = c.player ? static_cast<GameNode*>(tank) : crate;
    game.mode = c.mode;
    pole->onHit(toucher, {0, 0});
    EXPECT_EQ(game.mode, c.modeAfter);
    EXPECT_EQ(game.soundEngine->isCurrentlyPlaying("Snd/Winner2.wav"), c.modeAfter == PlayState::won);
    // Stopping sounds and clearing the level keeps the win sound and the three nodes from reaching
    // the next case.
    game.soundEngine->stopAllSounds();
    game.clearLevel();
  }
}

}  // namespace
