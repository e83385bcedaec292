/*
 * Tests the level-node factory. A text definition is written to NdeDat/<name>.kgn, and
 * game.createNode reads it: the type name on the first line chooses the node class and the target
 * list, and the lines after it fill the physics fields. Each test starts from resetGame inside a
 * fresh scratch folder, so definitions never carry over between tests. Loops that build several
 * nodes call game.clearLevel between rows, so counts and nodes[0] always refer to the row just
 * built. buildNode is also called directly with an in-memory NodeDefinition to drive a list past
 * its capacity.
 */
#include "objects/node_factory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "objects/controllable_node.h"
#include "objects/static_props.h"
#include "persistence/node_definition.h"
#include "shell/game.h"
#include "shell/play_state.h"
#include "tests/support/reset_game.h"
#include "tests/support/scratch_dir.h"

namespace {

/// A scratch game folder with an "NdeDat" of its own, entered for the test.
class FactoryTest : public testing::Test {
 protected:
  // The order matters. The shared game is reset before the scratch folder is entered, and NdeDat
  // must exist before writeDefinition opens files in it, because std::ofstream does not create
  // directories.
  void SetUp() override {
    resetGame();
    scratch.enter();
    mkdir("NdeDat", 0755);
  }
  // Resetting again leaves nothing in the global game for the next test.
  void TearDown() override { resetGame(); }
  static void writeDefinition(const std::string& name, const std::string& text) {
    // Binary mode writes the text byte for byte. The stream is a temporary, so the file is flushed
    // and closed at the end of the statement, before createNode reads it.
    std::ofstream("NdeDat/" + name + ".kgn", std::ios::binary) << text;
  }
  ScratchDir scratch;
};

// One row per type name. The target list is a pointer-to-member of Game, so a single loop can
// check any of the lists.
struct RowCase {
  const char* typeName;
  NodeList Game::*list;
  bool solid, noSpin, fixed;
  double maxSpeed, maxSpin;
  bool doubleSided;
};

TEST_F(FactoryTest, EachRowBuildsItsClassIntoItsList) {
  // Each DS row differs from its base row only in doubleSided, which pins that the suffix changes
  // nothing else.
  const RowCase rows[] = {
      {"Obstacle", &Game::inactiveNodes, true, true, true, -1, -1, false},
      {"ObstacleDS", &Game::inactiveNodes, true, true, true, -1, -1, true},
      {"Door", &Game::activeNodes, true, false, true, -1, 1.0, false},
      {"Crate", &Game::activeNodes, true, false, false, 0.02, 2.0, false},
      {"Scenery", &Game::sceneryNodes, false, true, true, -1, -1, false},
      {"SceneryDS", &Game::sceneryNodes, false, true, true, -1, -1, true},
  };
  for (const RowCase& row : rows) {
    SCOPED_TRACE(row.typeName);
    // The lines after the type name, as the expectations read them: mesh, texture, a 7 this test
    // does not check, mass 2, bounce 0.3, grip 0.4, drag 5 and spinDrag 6. Then come three outline
    // points, each one unit from the origin, giving shape.count 3 and radius 1.
    writeDefinition("thing",
                    std::string(row.typeName) + "\nm.b3d\nt.jpg\n7\n2\n0.3\n0.4\n5\n6\n1,0\n0,1\n-1,0");
    // Being a reference, the list shows the live count once createNode has added to it.
    NodeList& list = game.*row.list;
    // createNode also returns 0 for unknown types, so the count check that follows is what proves
    // a node was built.
    ASSERT_EQ(game.createNode("thing", Vec3d(1, 2, 0), 30, nullptr), 0);
    ASSERT_EQ(list.count, 1);
    const GameNode* node = list.nodes[0];
    EXPECT_EQ(node->name, "thing");
    EXPECT_EQ(node->position, Vec3d(1, 2, 0));
    EXPECT_EQ(node->angle, 30);
    EXPECT_EQ(node->solid, row.solid);
    EXPECT_EQ(node->noSpin, row.noSpin);
    EXPECT_EQ(node->fixed, row.fixed);
    EXPECT_EQ(node->maxSpeed, row.maxSpeed);
    EXPECT_EQ(node->maxSpin, row.maxSpin);
    EXPECT_EQ(node->mass, 2);
    EXPECT_EQ(node->bounce, 0.3);
    EXPECT_EQ(node->grip, 0.4);
    EXPECT_EQ(node->drag, 5);
    EXPECT_EQ(node->spinDrag, 6);
    EXPECT_EQ(node->shape.count, 3);
    EXPECT_EQ(node->shape.radius, 1);
    // These fields are never set by the definition: the node starts at rest and falling, health
    // and maxHealth are -1, and passive and role are 0.
    EXPECT_EQ(node->velocity, Vec3d(0, 0, 0));
    EXPECT_TRUE(node->falls);
    EXPECT_EQ(node->health, -1);
    EXPECT_EQ(node->maxHealth, -1);
    EXPECT_EQ(node->passive, 0u);
    EXPECT_EQ(node->role, 0u);
    game.clearLevel();
  }
}

TEST_F(FactoryTest, TypeNamesAreCaseSensitiveAndUnknownOnesBuildNothing) {
  // Each name is a near miss of a valid type: the wrong case, a trailing space, empty, or unknown.
  // Only an exact match of the whole first line builds anything.
  const char* names[] = {"obstacle", "CRATE", "Crate ", "", "Widget"};
  for (const char* typeName : names) {
    // The same file is rewritten each time, so only the current type name is read.
    writeDefinition("odd", std::string(typeName) + "\n");
    EXPECT_EQ(game.createNode("odd", Vec3d(), 0, nullptr), 0) << typeName;
  }
  EXPECT_EQ(game.createNode("missing", Vec3d(), 0, nullptr), 0);
  // All the lists are empty afterwards, which shows that the return value of 0 did not mean a node
  // was built.
  const NodeList* lists[] = {&game.activeNodes, &game.inactiveNodes, &game.sceneryNodes};
  for (const NodeList* list : lists) EXPECT_EQ(list->count, 0);
}

TEST_F(FactoryTest, OneLineFileGivesTheDefaults) {
  // There is no newline and no further line, so every later field takes its default.
  writeDefinition("bare", "Crate");
  ASSERT_EQ(game.createNode("bare", Vec3d(), 0, nullptr), 0);
  ASSERT_EQ(game.activeNodes.count, 1);
  const GameNode* node = game.activeNodes.nodes[0];
  EXPECT_EQ(node->mass, 1.0);
  EXPECT_EQ(node->bounce, 0.5);
  EXPECT_EQ(node->grip, 0.5);
  EXPECT_EQ(node->drag, 1.0);
  EXPECT_EQ(node->spinDrag, 0.5);
  EXPECT_EQ(node->shape.count, 0);
  EXPECT_EQ(node->shape.radius, 0);
  EXPECT_EQ(node->sceneNode, nullptr);  // "NdeMsh/" names no mesh
}

// The two definitions are identical, so the 0.2 against 2.0 spin limit comes from the node name
// "container" alone. nodes[0] is the container because add appends at the end.
TEST_F(FactoryTest, ContainerCratesTurnSlower) {
  writeDefinition("container", "Crate\n");
  writeDefinition("box", "Crate\n");
  game.createNode("container", Vec3d(), 0, nullptr);
  game.createNode("box", Vec3d(), 0, nullptr);
  EXPECT_EQ(game.activeNodes.nodes[0]->maxSpin, 0.2);
  EXPECT_EQ(game.activeNodes.nodes[1]->maxSpin, 2.0);
}

TEST_F(FactoryTest, AFullListRefusesAndTheRefusedNodeIsDeleted) {
  NodeDefinition crate;
  crate.typeName = "Crate";
  // Fill with a real mesh so the refused node has a scene node to take away.
  irr::scene::IAnimatedMesh* cube = game.sceneManager->addHillPlaneMesh("factoryTestMesh", {1, 1}, {1, 1});
  ASSERT_NE(cube, nullptr);
  crate.meshFile = "factoryTestMesh";
  const irr::u32 sceneNodesBefore = game.sceneManager->getRootSceneNode()->getChildren().size();
  // This fills activeNodes to 1023 crates, and each one adds one child under the scene root.
  for (int i = 0; i < 1023; ++i) ASSERT_EQ(buildNode("box", crate, Vec3d(), 0, nullptr), 0);
  EXPECT_EQ(game.sceneManager->getRootSceneNode()->getChildren().size(), sceneNodesBefore + 1023);
  // The extra build returns 1 and leaves both the list count and the root's child count unchanged,
  // so the refused node took its scene node with it.
  EXPECT_EQ(buildNode("box", crate, Vec3d(), 0, nullptr), 1);
  EXPECT_EQ(game.activeNodes.count, 1023);
  EXPECT_EQ(game.sceneManager->getRootSceneNode()->getChildren().size(), sceneNodesBefore + 1023);
  game.clearLevel();
  // clearLevel removes the remaining scene nodes too.
  EXPECT_EQ(game.sceneManager->getRootSceneNode()->getChildren().size(), sceneNodesBefore);
  // The mesh is dropped from the cache so it does not outlive the test under that name.
  game.sceneManager->getMeshCache()->removeMesh(cube);
}

// An empty subclass gives game.controlled an object to point at. Because driven lives on the
// stack, the test expects clearLevel only to forget the pointer.
class Driven : public ControllableNode {};

TEST_F(FactoryTest, ClearLevelEmptiesEveryListAndForgetsThePlayer) {
  writeDefinition("rock", "Obstacle\n");
  writeDefinition("box", "Crate\n");
  writeDefinition("tree", "Scenery\n");
  for (const char* name : {"rock", "box", "tree"}) game.createNode(name, Vec3d(), 0, nullptr);
  Driven driven;
  game.controlled = &driven;
  game.nextLevel = "2";
  game.currentLevel = "1";
  game.mode = PlayState::nextLevel;
  game.stateTimer = 12;
  game.gravity = 0.1;
  // clearLevel resets controlled, nextLevel, mode and stateTimer, but keeps currentLevel and
  // gravity, and the checks below pin both sides.
  game.clearLevel();
  const NodeList* lists[] = {&game.activeNodes,  &game.inactiveNodes, &game.effectNodes,
                             &game.sceneryNodes, &game.forceNodes,    &game.sweptNodes};
  for (const NodeList* list : lists) EXPECT_EQ(list->count, 0);
  EXPECT_EQ(game.controlled, nullptr);
  EXPECT_EQ(game.nextLevel, "");
  EXPECT_EQ(game.currentLevel, "1");
  EXPECT_EQ(game.mode, PlayState::playing);
  EXPECT_EQ(game.stateTimer, 0);
  EXPECT_EQ(game.gravity, 0.1);
}

}  // namespace
