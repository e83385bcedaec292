#include "effects/contact_shadow.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "objects/game_node.h"
#include "shell/game.h"
#include "tests/support/reset_game.h"
#include "tests/support/scratch_dir.h"

namespace {

using irr::core::vector3df;

/// A scratch game folder with a one-triangle mesh and definitions of any type made from it.
class ContactShadowTest : public testing::Test {
 protected:
  void SetUp() override {
    resetGame();
    scratch.enter();
    mkdir("NdeDat", 0755);
    mkdir("NdeMsh", 0755);
    std::ofstream("NdeMsh/wedge.obj") << "v -1 0 0\nv 1 0 0\nv 0 2 -1\nf 1 2 3\n";
  }
  void TearDown() override { resetGame(); }

  /// Builds one node of the type at `at` from a definition whose outline spans x -1..1,
  /// y 0..2; null when the factory made nothing.
  static GameNode* build(const std::string& typeName, const Vec3d& at = Vec3d(0, 0, 0), double angle = 0) {
    std::ofstream("NdeDat/thing.kgn", std::ios::binary)
        << typeName << "\nwedge.obj\nnone.jpg\n0\n2\n0.3\n0.4\n5\n6\n-1,0\n1,0\n1,2\n-1,2";
    GameNode* made = nullptr;
    game.createNode("thing", at, angle, nullptr, &made);
    return made;
  }

  static std::vector<ContactShadowSceneNode*> shadowsUnder(const GameNode* node) {
    std::vector<ContactShadowSceneNode*> found;
    if (!node || !node->sceneNode) return found;
    for (irr::scene::ISceneNode* child : node->sceneNode->getChildren())
      if (child->getType() == ContactShadowSceneNode::typeId)
        found.push_back(static_cast<ContactShadowSceneNode*>(child));
    return found;
  }

  static irr::u32 shadowsInScene() {
    irr::core::array<irr::scene::ISceneNode*> found;
    game.sceneManager->getSceneNodesFromType(ContactShadowSceneNode::typeId, found);
    return found.size();
  }

  ScratchDir scratch;
};

TEST_F(ContactShadowTest, EveryStandingThingGetsOneButGroundShellsAndRidersDoNot) {
  struct Case {
    const char* typeName;
    bool shadow;
  };
  const Case cases[] = {
      {"Obstacle", true},   {"Crate", true},       {"Door", true},        {"Character", true},
      {"Mine", true},       {"Plane", true},       {"EnemyTurret", true}, {"Scenery", false},
      {"SceneryDS", false}, {"Projectile", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeName);
    const GameNode* node = build(c.typeName);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->sceneNode, nullptr);
    EXPECT_EQ(shadowsUnder(node).size(), c.shadow ? 1u : 0u);
    EXPECT_EQ(castsContactShadow(c.typeName), c.shadow);
    game.clearLevel();
  }
  // Those that ride on a host, which has a shadow of its own.
  for (const char* rider : {"Pilot", "BigBad", "Flag"}) EXPECT_FALSE(castsContactShadow(rider)) << rider;
}

TEST_F(ContactShadowTest, CoversTheOutlineWithARimAndStaysOnTheGroundUnderTheBody) {
  GameNode* node = build("Crate", Vec3d(3, 4, 0), 90);
  ASSERT_EQ(shadowsUnder(node).size(), 1u);
  ContactShadowSceneNode* shadow = shadowsUnder(node)[0];

  // The outline spans x -1..1 and y 0..2 in the body's own frame; the patch reaches past it.
  const irr::core::aabbox3df& box = shadow->getBoundingBox();
  EXPECT_LE(box.MinEdge.X, -1.2f);
  EXPECT_GE(box.MaxEdge.X, 1.2f);
  EXPECT_LE(box.MinEdge.Y, -0.2f);
  EXPECT_GE(box.MaxEdge.Y, 2.2f);
  EXPECT_LE(box.MaxEdge.X, 3.0f);  // a rim, not a sheet

  struct Case {
    double height;  // above the ground; up is -z
    float strength;
  };
  const Case cases[] = {{0, ContactShadowSceneNode::groundStrength},
                        {ContactShadowSceneNode::fullHeight, ContactShadowSceneNode::groundStrength},
                        {(ContactShadowSceneNode::fullHeight + ContactShadowSceneNode::fadeHeight) / 2,
                         ContactShadowSceneNode::groundStrength / 2},
                        {ContactShadowSceneNode::fadeHeight, 0},
                        {40, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    node->position = Vec3d(-2, 7, -c.height);
    node->angle = 30;
    node->syncSceneNode();
    game.sceneManager->drawAll();
    const vector3df at = shadow->getAbsolutePosition();
    EXPECT_FLOAT_EQ(at.X, -2);
    EXPECT_FLOAT_EQ(at.Y, 7);
    EXPECT_FLOAT_EQ(at.Z, -ContactShadowSceneNode::lift);
    EXPECT_NEAR(shadow->strength(), c.strength, 1e-5);
    EXPECT_FLOAT_EQ(shadow->strength(), ContactShadowSceneNode::strengthAt(float(c.height)));
    // Turned with the body: the outline's far corner lies where the body's own corner does.
    vector3df corner(1, 2, 0), bodyCorner(1, 2, 0);
    shadow->getAbsoluteTransformation().transformVect(corner);
    node->sceneNode->getAbsoluteTransformation().transformVect(bodyCorner);
    EXPECT_NEAR(corner.X, bodyCorner.X, 1e-4);
    EXPECT_NEAR(corner.Y, bodyCorner.Y, 1e-4);
  }
}

TEST_F(ContactShadowTest, GoesWithItsNode) {
  build("Crate");
  build("Obstacle", Vec3d(5, 0, 0));
  ASSERT_EQ(shadowsInScene(), 2u);
  ASSERT_EQ(game.activeNodes.count, 1);
  game.activeNodes.removeAt(0);
  EXPECT_EQ(shadowsInScene(), 1u);
  game.clearLevel();
  EXPECT_EQ(shadowsInScene(), 0u);
}

TEST_F(ContactShadowTest, NoShadowVolumesWithoutAStencilBuffer) {
  // The null driver has no stencil buffer; a crate asks for a shadow volume.
  ASSERT_FALSE(game.videoDriver->queryFeature(irr::video::EVDF_STENCIL_BUFFER));
  const GameNode* node = build("Crate");
  ASSERT_NE(node->sceneNode, nullptr);
  for (irr::scene::ISceneNode* child : node->sceneNode->getChildren())
    EXPECT_NE(child->getType(), irr::scene::ESNT_SHADOW_VOLUME);
}

}  // namespace
