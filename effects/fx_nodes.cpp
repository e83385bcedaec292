/*
 * Each effect kind passes FXNode::init its texture, its life, its start, peak and end edge, and
 * the remaining life at which the size peaks; some also set a drift velocity. The spark kinds pick
 * one of three textures by number and, for a number or colour outside their tables, skip init and
 * are dead from the start.
 */
#include "effects/fx_nodes.h"

#include "shell/game_random.h"

FXExplosionNode::FXExplosionNode(const Vec3d& at, double s) {
  // For s = 10 the edge grows from 1 to 10 over the first 100 of 300 units, then shrinks to 0.1.
  init(at, "2dnImg/DRN_Explosion.jpg", 300, s / 10, s, 0.1, 200);
}

FXBlastFlareNode::FXBlastFlareNode(const Vec3d& at) {
  // A peak time of 0 makes it grow from 1 to 4 over its whole life.
  init(at, "2dnImg/DRN_BlastFlare.jpg", 100, 1, 4, 4, 0);
}

FXBlastFlareNode::FXBlastFlareNode(const Vec3d& at, double s) {
  init(at, "2dnImg/DRN_BlastFlare.jpg", 100, s / 4, s, s, 0);
}

FXBlastWaveNode::FXBlastWaveNode(const Vec3d& at, const Vec3d& direction, double speed, double s) {
  // Bigger waves live shorter: s = 2 lives 150 units, growing from 0.1 to 2 in the first 50 and
  // shrinking to 0.5.
  init(at, "2dnImg/DRN_BlastWave.jpg", 250 - 50 * s, 0.1, s, 0.5, 100);
  velocity = direction * speed;
  velocity.Z = -0.001;  // up is -z: the ring rises slowly
}

const char* FXDustNode::textureFor(int randomNumber) {
  // Splits the random range into thirds: 20000 gives 60000 / 32767 = 1, the second dust.
  switch (randomNumber * 3 / 32767) {
    case 1:
      return "2dnImg/DRN_Dust2.jpg";
    case 2:
      return "2dnImg/DRN_Dust3.jpg";
    default:  // 0, and 3 for the generator's very top value
      return "2dnImg/DRN_Dust.jpg";
  }
}

FXDustNode::FXDustNode(const Vec3d& at, const Vec3d& u) {
  // Grows to 4 over nearly all of its 600 units, then falls to 1 in the last 10.
  init(at, textureFor(gameRand()), 600, 0.1, 4, 1, 10);
  velocity = u;
  velocity.Z = -0.001;
}

FXShineNode::FXShineNode(const Vec3d& at) { init(at, "2dnImg/DRN_Shine.jpg", 200, 0.1, 0.7, 0.1, 50); }

const char* FXSparkNode::textureFor(int number, const std::string& colour) {
  static const char* const red[] = {"2dnImg/DRN_RedSpark1.jpg", "2dnImg/DRN_RedSpark2.jpg",
                                    "2dnImg/DRN_RedSpark3.jpg"};
  static const char* const orange[] = {"2dnImg/DRN_OrangeSpark1.jpg", "2dnImg/DRN_OrangeSpark2.jpg",
                                       "2dnImg/DRN_OrangeSpark3.jpg"};
  static const char* const yellow[] = {"2dnImg/DRN_YellowSpark1.jpg", "2dnImg/DRN_YellowSpark2.jpg",
                                       "2dnImg/DRN_YellowSpark3.jpg"};
  // A number outside 1 to 3 or an unknown colour gives nullptr, which the constructor turns into a
  // dead effect.
  if (number < 1 || number > 3) return nullptr;
  if (colour == "R") return red[number - 1];
  if (colour == "O") return orange[number - 1];
  if (colour == "Y") return yellow[number - 1];
  return nullptr;
}

FXSparkNode::FXSparkNode(const Vec3d& at, int number, const std::string& colour) {
  const char* texture = textureFor(number, colour);
  if (texture) {
    init(at, texture, 50, 0.7, 1, 0.7, 5);
  } else {
    // No spark of that kind: nothing to show, and gone at the end of its first step even
    // when the game is paused.
    position = at;
    dead = true;
  }
}

FXBlueSparkNode::FXBlueSparkNode(const Vec3d& at, int number) {
  static const char* const blue[] = {"2dnImg/DRN_BlueSpark1.jpg", "2dnImg/DRN_BlueSpark2.jpg",
                                     "2dnImg/DRN_BlueSpark3.jpg"};
  if (number >= 1 && number <= 3) {
    init(at, blue[number - 1], 50, 0.7, 1, 0.7, 5);
  } else {
    position = at;
    dead = true;
  }
}

FXFlareNode::FXFlareNode(const Vec3d& at) { init(at, "2dnImg/DRN_Flare1.jpg", 100, 1, 1.5, 0.1, 80); }

FXPuffNode::FXPuffNode(const Vec3d& at) { init(at, "2dnImg/DRN_Puff.jpg", 100, 0.2, 2, 2, 0); }

FXPuffNode::FXPuffNode(const Vec3d& at, const Vec3d& u, double s) {
  init(at, "2dnImg/DRN_Puff.jpg", 100, 0.1 * s, s, 0.1 * s, 10);
  velocity = u;
}

FXRedGlowNode::FXRedGlowNode(const Vec3d& at) { init(at, "2dnImg/DRN_RedGlow.jpg", 100, 0.1, 1.5, 0.1, 50); }

FXTrailNode::FXTrailNode(const Vec3d& at) { init(at, "2dnImg/DRN_Flare1.jpg", 100, 0.01, 0.4, 0.01, 80); }
