#include "shell/render_passes.h"

#include <gtest/gtest.h>

#include "shell/game.h"
#include "tests/support/reset_game.h"

namespace {

using namespace irr;

/// Stands in for the engine's shadow volume (which the null driver does not make): counts how
/// often it is drawn.
class CountingVolume : public scene::ISceneNode {
 public:
  CountingVolume(scene::ISceneNode* parent, scene::ISceneManager* manager)
      : ISceneNode(parent, manager, -1) {}
  void OnRegisterSceneNode() override {
    // As the engine's volume does: into the shadow pass when visible.
    if (IsVisible) SceneManager->registerNodeForRendering(this, scene::ESNRP_SHADOW);
    ISceneNode::OnRegisterSceneNode();
  }
  void render() override { ++drawn; }
  const core::aabbox3df& getBoundingBox() const override { return box; }
  scene::ESCENE_NODE_TYPE getType() const override { return scene::ESNT_SHADOW_VOLUME; }

  int drawn = 0;
  core::aabbox3df box{0, 0, 0, 0, 0, 0};
};

class RenderPassesTest : public testing::Test {
 protected:
  void SetUp() override { resetGame(); }
  void TearDown() override {
    if (body) body->remove();
    resetGame();
  }

  static void drawFrame() {
    game.videoDriver->beginScene(true, true, video::SColor(255, 0, 0, 0));
    game.sceneManager->drawAll();
    game.videoDriver->endScene();
  }

  scene::ISceneNode* body = nullptr;
};

TEST_F(RenderPassesTest, DrawsEachShadowVolumeOnceInsteadOfTheEngineAndOnlyWhileItsBodyShows) {
  ASSERT_NE(game.renderPasses, nullptr);
  body = game.sceneManager->addCubeSceneNode(2.0f, nullptr, -1, core::vector3df(0, 0, -1));
  CountingVolume* volume = new CountingVolume(body, game.sceneManager);
  volume->drop();
  RenderPasses::hideFromEngine(volume);

  drawFrame();
  EXPECT_EQ(volume->drawn, 1);
  // Other drivers than OpenGL cannot keep the darkening to a rectangle: the whole view.
  ASSERT_EQ(game.renderPasses->lastShadowRects().size(), 1u);
  EXPECT_EQ(game.renderPasses->lastShadowRects()[0], game.videoDriver->getViewPort());

  body->setVisible(false);
  drawFrame();
  EXPECT_EQ(volume->drawn, 1);
  EXPECT_TRUE(game.renderPasses->lastShadowRects().empty());

  // Left visible, the engine would draw it a second time and darken the screen itself.
  body->setVisible(true);
  volume->setVisible(true);
  drawFrame();
  EXPECT_EQ(volume->drawn, 3);
}

}  // namespace
