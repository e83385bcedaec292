/*
 * Checks Game::updateMouse on the null driver. The fixture points the camera straight down at the
 * origin from z = -10, and pointAt moves the cursor to the pixel that a ground point projects to.
 * updateMouse is then expected to recover that point in mouseWorld and to snap it in the editor.
 * It must also set mouseRelative from the pixel and recentre the cursor only for the right mix of
 * mode, capture and window focus.
 */
#include <gtest/gtest.h>

#include "shell/game.h"

using namespace irr;

namespace {

/// Puts the game's camera straight above the origin, looking down on the ground, and restores
/// the mouse-related state afterwards.
class MouseTest : public testing::Test {
 protected:
  void SetUp() override {
    camera = game.cameraRig.camera;
    camera->setPosition(core::vector3df(0, 0, -10));
    camera->setUpVector(core::vector3df(0, 1, 0));
    camera->updateAbsolutePosition();
    camera->setTarget(core::vector3df(0, 0, 0));
    // OnAnimate and render recompute the view from this pose. Without them, the projection in
    // pointAt and the ray in updateMouse would use the previous test's camera.
    camera->OnAnimate(0);
    camera->render();  // the null driver still updates the view frustum
  }
  void TearDown() override {
    // Only the flags these tests change are put back. Tests that clear captureMouse set it to true
    // again themselves.
    game.editorMode = false;
    game.snapToGrid = false;
    game.forceWindowActive = false;
  }
  void pointAt(double x, double y) {
    // Projects the ground point (x, y, 0) through this camera to a screen pixel, the inverse of
    // what updateMouse computes.
    const core::position2d<s32> pixel =
        game.sceneManager->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
            core::vector3df(f32(x), f32(y), 0), camera);
    game.device->getCursorControl()->setPosition(pixel);
  }
  scene::ICameraSceneNode* camera = nullptr;
};

TEST_F(MouseTest, GroundPointUnderTheCursor) {
  game.captureMouse = false;
  const double targets[][2] = {{0, 0}, {2.5, -1.0}, {-3.0, 2.0}};
  for (const auto& target : targets) {
    pointAt(target[0], target[1]);
    game.updateMouse();
    // One pixel is about 0.02 units at this height.
    EXPECT_NEAR(game.mouseWorld.X, target[0], 0.05);
    EXPECT_NEAR(game.mouseWorld.Y, target[1], 0.05);
  }
  game.captureMouse = true;
}

TEST_F(MouseTest, SnappingTruncatesTowardZero) {
  game.editorMode = true;
  game.snapToGrid = true;
  const struct {
    double world, snapped;
  } cases[] = {{-0.3, -0.25}, {0.3, 0.25}, {-0.6, -0.5}, {1.1, 1.0}, {0.1, 0.0}};
  for (const auto& c : cases) {
    // Pointing at (w, w) checks X and Y with one case.
    pointAt(c.world, c.world);
    game.updateMouse();
    EXPECT_DOUBLE_EQ(game.mouseWorld.X, c.snapped) << c.world;
    EXPECT_DOUBLE_EQ(game.mouseWorld.Y, c.snapped) << c.world;
  }
}

TEST_F(MouseTest, PlayCentresTheCursorOnlyWhenCapturingAnActiveWindow) {
  gui::ICursorControl* cursor = game.device->getCursorControl();
  const struct {
    bool editor, capture, active, centred;
  } cases[] = {
      {false, true, true, true},
      {false, true, false, false},
      {false, false, true, false},
      {true, true, true, false},
  };
  for (const auto& c : cases) {
    game.editorMode = c.editor;
    game.captureMouse = c.capture;
    game.forceWindowActive = c.active;
    cursor->setPosition(10, 20);
    game.updateMouse();
    // mouseRelative.X is the pixel X over the 640-pixel width: 10 / 640 = 0.015625. It is the same
    // in every case, so it is taken from the cursor before any recentring.
    EXPECT_NEAR(game.mouseRelative.X, 10.0 / 640, 1e-6);
    const core::position2d<s32> after = cursor->getPosition();
    if (c.centred) {
      // (320, 240) is the centre of the 640 x 480 screen.
      EXPECT_EQ(after, core::position2d<s32>(320, 240));
    } else {
      EXPECT_EQ(after, core::position2d<s32>(10, 20));
    }
  }
  game.captureMouse = true;
}

}  // namespace
