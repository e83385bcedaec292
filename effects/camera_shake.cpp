#include <cmath>

#include "shell/game.h"

void Game::shakeCamera(double strength, double x, double y) {
  const double dx = x - cameraRig.position.X;
  const double dy = y - cameraRig.position.Y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Right at the camera the shake would be endless; the camera takes at most 1 anyway.
  const double amount = d > 0 ? strength * 0.5 / d : (strength > 0 ? 1.0 : 0.0);
  // Written so that a NaN request leaves the shake as it was.
  if (amount > cameraRig.shake) cameraRig.shake = amount;
}
