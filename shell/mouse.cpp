#include <cmath>

#include "shell/game.h"

using namespace irr;

void Game::updateMouse() {
  gui::ICursorControl* cursor = device->getCursorControl();
  const core::position2d<f32> relative = cursor->getRelativePosition();
  mouseRelative.X = relative.X;
  mouseRelative.Y = relative.Y;

  // Where the ray through the cursor crosses the ground plane z = 0. When the camera looks
  // parallel to the ground (the title screen) this is infinite or not a number; nothing
  // reads it there.
  const core::line3d<f32> ray =
      sceneManager->getSceneCollisionManager()->getRayFromScreenCoordinates(cursor->getPosition());
  const double sx = ray.start.X, sy = ray.start.Y, sz = ray.start.Z;
  const double dx = double(ray.end.X) - sx, dy = double(ray.end.Y) - sy, dz = double(ray.end.Z) - sz;
  mouseWorld.X = sx - dx * sz / dz;
  mouseWorld.Y = sy - dy * sz / dz;

  if (editorMode && snapToGrid) {
    mouseWorld.X = std::trunc(mouseWorld.X / gridSize) * gridSize;
    mouseWorld.Y = std::trunc(mouseWorld.Y / gridSize) * gridSize;
  }

  if (!editorMode && captureMouse && windowActive()) {
    const core::dimension2d<u32> screen = videoDriver->getScreenSize();
    cursor->setPosition(s32(screen.Width / 2), s32(screen.Height / 2));
  }
}
