// The vehicle's edge cases: spark colours, reload and stun, height limits, driving caps, the
// wreck countdown, and the weapons' handling of full lists and a missing shell definition.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "effects/fx_nodes.h"
#include "objects/bit_node.h"
#include "objects/player_hover_tank_node.h"
#include "objects/shots.h"
#include "tests/objects/stand_ins.h"
#include "tests/objects/tank_arena.h"

namespace {

// Each test builds its own vehicles on the heap in game.activeNodes. The looping tests call
// game.clearLevel() after each case, so every case starts from empty lists.
class Vehicles : public TankArena {
 protected:
  /// A hover vehicle on the ground, in the active list.
  HoverStandIn* hover(Vec3d at = Vec3d(0, 0, 0)) {
    HoverStandIn* vehicle = new HoverStandIn(at);
    game.activeNodes.add(vehicle);
    return vehicle;
  }
  /// The newest node of a list.
  static GameNode* newest(const NodeList& list) { return list.count ? list.nodes[list.count - 1] : nullptr; }
};

// One spark case: a vehicle's health and the colour word that must appear in the chosen spark
// texture's path.
struct SparkCase {
  double health;
  const char* texture;
};

// With maxHealth 90, the thresholds fall at 30 and 60. So 29.99 and 0 give Red, 30 and 59.99 give
// Orange, and 60 and 89.99 give Yellow.
TEST_F(Vehicles, SparksAreRedBelowAThirdOrangeBelowTwoThirdsElseYellow) {
  // The textures exist under their names, so the spark shows which one it chose.
  for (const char* colour : {"Red", "Orange", "Yellow"})
    for (int n = 1; n <= 3; ++n)
      game.videoDriver->addTexture(
          {1, 1}, (std::string("2dnImg/DRN_") + colour + "Spark" + std::to_string(n) + ".jpg").c_str());
  const SparkCase cases[] = {{29.99, "Red"}, {30, "Orange"},    {59.99, "Orange"},
                             {60, "Yellow"}, {89.99, "Yellow"}, {0, "Red"}};
  for (const SparkCase& c : cases) {
    SCOPED_TRACE(c.health);
    HoverStandIn* vehicle = hover();
    vehicle->maxHealth = 90;
    vehicle->health = c.health;
    // Starting the timer at 0.5 and damaging for 5 units makes exactly one spark due. The timer
    // must then be back at 0.5.
    vehicle->sparkTimer = 0.5;
    vehicle->updateDamage(5);
    ASSERT_EQ(game.effectNodes.count, 1);
    FXNode* spark = dynamic_cast<FXSparkNode*>(newest(game.effectNodes));
    ASSERT_NE(spark, nullptr);
    const std::string texture = spark->billboard->getMaterial(0).getTexture(0)->getName().getPath().c_str();
    EXPECT_NE(texture.find(c.texture), std::string::npos) << texture;
    // The spark must lie within hypot(shape radius, 1.2) of the vehicle, plus 1e-9 for rounding.
    EXPECT_LE(spark->position.getDistanceFrom(vehicle->position),
              std::hypot(vehicle->shape.radius, 1.2) + 1e-9);
    EXPECT_NEAR(vehicle->sparkTimer, 0.5, 1e-12) << "one spark per 5 time units";
    game.clearLevel();
  }
  // Removes the textures added above so that later tests do not find them.
  while (game.videoDriver->getTextureCount() > 0)
    game.videoDriver->removeTexture(game.videoDriver->getTextureByIndex(0));
}

// fireBlast returns nonzero while it refuses to fire. The loop steps 5 units at a time, up to
// 1000, until a blast goes. Regenerating 0.02 per unit, an enemy at 94 needs (100 - 94) / 0.02 =
// 300 units, and the player needs 150. At 99.99, one step is enough.
TEST_F(Vehicles, AHitStunsTheWeaponsUntilHealthIsFullAgain) {
  struct Case {
    bool player;
    double health;
    double stunned;  // time units until the first shot may go
  };
  // The player's tank regenerates twice as fast as an enemy's.
  const Case cases[] = {{false, 99.99, 5}, {true, 99.99, 5}, {false, 94, 300}, {true, 94, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "player " << c.player << " health " << c.health);
    VehicleNode* vehicle =
        c.player ? static_cast<VehicleNode*>(make<PlayerHoverTankNode>("PlayerHoverTank", Vec3d())) : hover();
    ASSERT_NE(vehicle, nullptr);
    // Put on the ground, because firing is refused at a depth of 1 or more (see the height test).
    vehicle->position.Z = 0;
    vehicle->health = c.health;
    double t = 0;
    while (vehicle->fireBlast(false, 0.0025) != 0 && t < 1000) {
      vehicle->stepUpdate(5);
      t += 5;
    }
    // The sums of 0.02 x dt may land a hair short of full health: one sub-step more.
    EXPECT_GE(t, c.stunned);
    EXPECT_LE(t, c.stunned + 5);
    // The accepted blast starts the 400-unit reload.
    EXPECT_EQ(vehicle->reloadTimer, 400);
    game.clearLevel();
  }
}

// For each weapon, the first shot goes and sets its reload. Every 5-unit tick short of the reload
// is refused, which is 79 refusals for the blast and 13 for the chain gun. The tick that reaches
// the reload clears the timer, and the next shot goes.
TEST_F(Vehicles, EachWeaponReloadsForItsOwnTime) {
  struct Case {
    const char* weapon;
    double reload;
  };
  const Case cases[] = {{"blast", 400}, {"shell", 1000}, {"chain gun", 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    HoverStandIn* vehicle = hover();
    auto fire = [&] {
      const std::string w = c.weapon;
      return w == "blast"   ? vehicle->fireBlast(false, 0.0025)
             : w == "shell" ? vehicle->fireShell()
                            : vehicle->fireChainGun(0);
    };
    ASSERT_EQ(fire(), 0);
    EXPECT_EQ(vehicle->reloadTimer, c.reload);
    // Counted after the accepted shot, so any effect added by a refused shot would show up as a
    // difference.
    const int effects = game.effectNodes.count;
    for (double t = 5; t < c.reload; t += 5) {
      vehicle->tickReload(5);
      ASSERT_EQ(fire(), 1) << "refused " << t << " units after a shot";
    }
    vehicle->tickReload(5);
    EXPECT_EQ(vehicle->reloadTimer, 0);
    EXPECT_EQ(game.effectNodes.count, effects) << "a refused shot leaves no trace";
    EXPECT_EQ(fire(), 0);
    game.clearLevel();
  }
}

// Dust is emitted down to z = -3 and stops by -5, setting dustTimer to 80 when it appears. Firing
// and driving work only above z = -1, so -0.99 works and -1 does not.
TEST_F(Vehicles, DustAndFiringStopAtTheirHeights) {
  struct Case {
    double z;
    bool dust, fires;
  };
  const Case cases[] = {{0, true, true},   {-0.99, true, true}, {-1, true, false},
                        {-3, true, false}, {-5, false, false},  {-6, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    HoverStandIn* vehicle = hover(Vec3d(0, 0, c.z));
    vehicle->emitDust(5);
    EXPECT_EQ(countOf<FXDustNode>(game.effectNodes), c.dust ? 1 : 0);
    EXPECT_EQ(vehicle->dustTimer, c.dust ? 80 : 0);
    game.effectNodes.deleteAll();
    EXPECT_EQ(vehicle->fireBlast(false, 0.0025), c.fires ? 0 : 1);
    // Right after a blast, the chain gun returns 1 at every height, either because it is reloading
    // or because of the height.
    EXPECT_EQ(vehicle->fireChainGun(0), 1) << "reloading, or refused for height";
    // Clearing the reload leaves the height as the only reason the chain gun could be refused.
    vehicle->reloadTimer = 0;
    EXPECT_EQ(vehicle->fireChainGun(0), c.fires ? 0 : 1);
    vehicle->velocity = Vec3d(0, 0, 0);  // the shots' recoil
    vehicle->thrustForward(5);
    EXPECT_EQ(vehicle->velocity.Y > 0, c.z > -1) << "drives only near the ground";
    game.clearLevel();
  }
}

// The caps apply to each axis, not to the speed as a whole. After 100 combined thrust and strafe
// steps, X and Y each sit at driveSpeed in size.
TEST_F(Vehicles, DrivingIsCappedPerAxisAndNeedsHealth) {
  HoverStandIn* vehicle = hover();
  for (int i = 0; i < 100; ++i) {
    vehicle->thrustForward(5);
    vehicle->strafePositive(5);
  }
  // Heading 0 faces +y; the vehicle's left is -x.
  EXPECT_DOUBLE_EQ(vehicle->velocity.Y, vehicle->driveSpeed);
  EXPECT_DOUBLE_EQ(vehicle->velocity.X, -vehicle->driveSpeed);
  for (int i = 0; i < 100; ++i) vehicle->thrustBack(5);
  EXPECT_DOUBLE_EQ(vehicle->velocity.Y, -vehicle->driveSpeed);
  for (int i = 0; i < 100; ++i) vehicle->turnPositive(5);
  EXPECT_DOUBLE_EQ(vehicle->spin, vehicle->turnRate);
  vehicle->turnNegative(5);
  // One turn the other way takes 5 × turnAccel from a capped spin: 0.4 - 0.075 = 0.325.
  EXPECT_DOUBLE_EQ(vehicle->spin, vehicle->turnRate - 5 * vehicle->turnAccel);

  vehicle->velocity = Vec3d(0, 0, 0);
  vehicle->spin = 0;
  vehicle->health = 0;  // disabled but not wrecked: it regenerates, yet cannot drive
  vehicle->thrustForward(5);
  vehicle->strafeNegative(5);
  vehicle->turnNegative(5);
  EXPECT_EQ(vehicle->velocity, Vec3d(0, 0, 0));
  EXPECT_EQ(vehicle->spin, 0);
  // At health 0, one 5-unit damage step regenerates 0.02 × 5 = 0.1 and does not start the wreck
  // countdown.
  vehicle->updateDamage(5);
  EXPECT_NEAR(vehicle->health, 0.1, 1e-12);
  EXPECT_EQ(vehicle->wreckTimer, 0);
}

// Negative health counts the wreck timer up. The first step takes 995 to 1000, which is not past
// the limit, but a burn pop falls due at burnTimer 196. The second step takes it to 1005 and
// explodes the wreck, adding one force node and ten fragments.
TEST_F(Vehicles, TheWreckExplodesInTheStepItsCountdownPasses1000WithAnyBurnPopDue) {
  HoverStandIn* vehicle = hover();
  vehicle->health = -5;
  vehicle->wreckTimer = 995;
  vehicle->burnTimer = 196;
  vehicle->updateDamage(5);
  EXPECT_FALSE(vehicle->dead) << "1000 exactly is not past it";
  EXPECT_EQ(played("Snd/Boom 2.wav"), 1) << "the burn pop due";
  vehicle->updateDamage(5);
  EXPECT_TRUE(vehicle->dead);
  EXPECT_EQ(played("Snd/Boom 1.wav"), 1);
  EXPECT_EQ(game.forceNodes.count, 1);
  EXPECT_EQ(countOf<BitNode>(game.activeNodes), 11) << "ten fragments and the pop's one";
  // Ten fragments scattered, not one pile: the generator is seeded once for the burst.
  int apart = 0;
  // Counts pairs of active nodes at different positions. More than 40 such pairs rules out the
  // fragments sharing one spot.
  for (int i = 0; i < game.activeNodes.count; ++i)
    for (int j = i + 1; j < game.activeNodes.count; ++j)
      if (game.activeNodes.nodes[i]->position != game.activeNodes.nodes[j]->position) ++apart;
  EXPECT_GT(apart, 40);
}

// With the shell definition renamed away, fireShell still returns 0 and starts the 1000-unit
// reload. It adds no node and gives no owner to the bystander, which is the newest active node.
// After the file is restored, the next shell belongs to the shooter.
TEST_F(Vehicles, AShellIsOwnedByItsShooterAndAMissingShellTouchesNoOtherNode) {
  HoverStandIn* shooter = hover();
  HoverStandIn* bystander = hover(Vec3d(5, 0, 0));  // the newest active node
  ASSERT_EQ(std::rename("NdeDat/shell.kgn", "NdeDat/shell.away"), 0);
  EXPECT_EQ(shooter->fireShell(), 0) << "the gun fires even with no shell to load";
  ASSERT_EQ(std::rename("NdeDat/shell.away", "NdeDat/shell.kgn"), 0);
  EXPECT_EQ(bystander->owner, nullptr);
  EXPECT_EQ(game.activeNodes.count, 2);
  EXPECT_EQ(shooter->reloadTimer, 1000);

  shooter->reloadTimer = 0;
  ASSERT_EQ(shooter->fireShell(), 0);
  ProjectileNode* shell = dynamic_cast<ProjectileNode*>(newest(game.activeNodes));
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->owner, shooter);
  EXPECT_EQ(shell->name, "shell");
  // Heading 0 faces +y, so "ahead" is along Y.
  EXPECT_NEAR(shell->position.Y, 1, 1e-6) << "one unit ahead";
  EXPECT_NEAR(shell->velocity.Y, 0.015, 1e-9);
  EXPECT_EQ(shell->damage, 99);
}

/// Fills a list to its 1,023 nodes with plain bodies.
void fill(NodeList& list) {
  // Stops at slotCount - 1, the count the test below treats as a full list. Every refused add must
  // leave the count there.
  while (list.count < NodeList::slotCount - 1) {
    GameNode* filler = new GameNode;
    filler->passive = 1;
    list.add(filler);
  }
}

// Each shot still returns 0 when its lists are full. The refused nodes must leave the scene graph,
// so the root gains only the sound nodes. The wreck explosion forced by a wreckTimer past 1000
// must also add nothing while the lists are full.
TEST_F(Vehicles, ShotsAndEffectsRefusedByFullListsAreDeletedWithTheirSceneNodes) {
  HoverStandIn* vehicle = hover();
  // Baseline child count, taken before the lists are filled or anything is fired.
  const irr::u32 sceneNodes = game.sceneManager->getRootSceneNode()->getChildren().size();
  fill(game.forceNodes);
  fill(game.effectNodes);
  fill(game.sweptNodes);
  ASSERT_EQ(vehicle->fireBlast(true, 0.0025), 0);
  vehicle->reloadTimer = 0;
  ASSERT_EQ(vehicle->fireChainGun(0), 0);
  fill(game.activeNodes);
  vehicle->reloadTimer = 0;
  ASSERT_EQ(vehicle->fireShell(), 0);
  for (const NodeList* list : {&game.activeNodes, &game.effectNodes, &game.forceNodes, &game.sweptNodes})
    EXPECT_EQ(list->count, NodeList::slotCount - 1);
  // Only the sounds were added to the scene; every refused node took its billboard or mesh
  // with it (and LeakSanitizer sees that the nodes themselves are gone).
  EXPECT_EQ(game.sceneManager->getRootSceneNode()->getChildren().size(), sceneNodes + soundNodes().size());
  vehicle->health = -1;
  vehicle->wreckTimer = 1001;
  vehicle->updateDamage(5);
  EXPECT_EQ(game.sceneManager->getRootSceneNode()->getChildren().size(), sceneNodes + soundNodes().size());
}

// Building the player's tank through the factory makes it game.controlled. Deleting the active
// list without any explosion must reset that pointer to null.
TEST_F(Vehicles, APlayersTankTakenAwayWithoutExplodingIsNoLongerControlled) {
  PlayerHoverTankNode* tank = make<PlayerHoverTankNode>("PlayerHoverTank", Vec3d());
  ASSERT_NE(tank, nullptr);
  EXPECT_EQ(game.controlled, tank);
  game.activeNodes.deleteAll();
  EXPECT_EQ(game.controlled, nullptr);
}

}  // namespace
