#include "shell/render_passes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/game.h"
#include "tests/support/reset_game.h"

namespace {

using namespace irr;

/// Stands in for a body, for something lying on the sand, or for the engine's shadow volume
/// (which the null driver does not make): writes its name in `log` when drawn.
class RecordingNode : public scene::ISceneNode {
 public:
  enum Kind { body, onGround, volume };

  RecordingNode(scene::ISceneNode* parent, Kind kind, const char* name, std::vector<std::string>& log)
      : ISceneNode(parent, game.sceneManager, -1), kind(kind), name(name), log(log) {}
  void OnRegisterSceneNode() override {
    if (IsVisible) {
      // As the engine's volume does: into the shadow pass when visible.
      if (kind == body) SceneManager->registerNodeForRendering(this, scene::ESNRP_SOLID);
      if (kind == onGround) game.renderPasses->drawOnGround(this);
      if (kind == volume) SceneManager->registerNodeForRendering(this, scene::ESNRP_SHADOW);
    }
    ISceneNode::OnRegisterSceneNode();
  }
  void render() override { log.push_back(name); }
  const core::aabbox3df& getBoundingBox() const override { return box; }
  scene::ESCENE_NODE_TYPE getType() const override {
    return kind == volume ? scene::ESNT_SHADOW_VOLUME : scene::ESNT_UNKNOWN;
  }

 private:
  Kind kind;
  const char* name;
  std::vector<std::string>& log;
  core::aabbox3df box{-1, -1, -1, 1, 1, 1};
};

class RenderPassesTest : public testing::Test {
 protected:
  void SetUp() override { resetGame(); }
  void TearDown() override {
    for (scene::ISceneNode* node : made) node->remove();
    resetGame();
  }

  RecordingNode* add(scene::ISceneNode* parent, RecordingNode::Kind kind, const char* name) {
    const bool top = parent == nullptr;
    RecordingNode* node =
        new RecordingNode(top ? game.sceneManager->getRootSceneNode() : parent, kind, name, log);
    node->drop();  // its parent holds it
    if (top) made.push_back(node);
    return node;
  }

  void drawFrame() {
    log.clear();
    game.videoDriver->beginScene(true, true, video::SColor(255, 0, 0, 0));
    game.sceneManager->drawAll();
    game.videoDriver->endScene();
  }

  std::vector<std::string> log;
  std::vector<scene::ISceneNode*> made;
};

TEST_F(RenderPassesTest, DrawsTheSkyAfterTheBodiesThenTheGroundThenTheShadowVolumes) {
  ASSERT_NE(game.renderPasses, nullptr);
  // Out of the engine's own sky pass, with the depth test on so that bodies hide it.
  EXPECT_FALSE(game.skybox->isVisible());
  EXPECT_NE(game.skybox->getMaterial(0).ZBuffer, video::ECFN_NEVER);
  EXPECT_FALSE(game.skybox->getMaterial(0).ZWriteEnable);

  RecordingNode* crate = add(nullptr, RecordingNode::body, "crate");
  RecordingNode* patch = add(crate, RecordingNode::onGround, "patch");
  RenderPasses::hideFromEngine(add(crate, RecordingNode::volume, "volume"));
  drawFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"crate", "patch", "volume"}));
  ASSERT_EQ(game.renderPasses->lastGroundOrder().size(), 2u);
  EXPECT_EQ(game.renderPasses->lastGroundOrder()[0], game.skybox);
  EXPECT_EQ(game.renderPasses->lastGroundOrder()[1], patch);
}

TEST_F(RenderPassesTest, DrawsEachShadowVolumeOnceInsteadOfTheEngineAndOnlyWhileItsBodyShows) {
  RecordingNode* crate = add(nullptr, RecordingNode::body, "crate");
  RecordingNode* volume = add(crate, RecordingNode::volume, "volume");
  RenderPasses::hideFromEngine(volume);

  drawFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"crate", "volume"}));
  // Other drivers than OpenGL cannot keep the darkening to a rectangle: the whole view.
  ASSERT_EQ(game.renderPasses->lastShadowRects().size(), 1u);
  EXPECT_EQ(game.renderPasses->lastShadowRects()[0], game.videoDriver->getViewPort());

  crate->setVisible(false);
  drawFrame();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(game.renderPasses->lastShadowRects().empty());

  // Left visible, the engine would draw it a second time and darken the screen itself.
  crate->setVisible(true);
  volume->setVisible(true);
  drawFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"crate", "volume", "volume"}));
}

}  // namespace
