#include "effects/fx_node.h"

#include "effects/effect_squares.h"
#include "physics/float_convert.h"
#include "shell/game.h"

using namespace irr;

FXNode::~FXNode() {
  if (billboard) billboard->remove();
}

void FXNode::init(const Vec3d& at, const std::string& texturePath, double lifeSpan_, double startSize_,
                  double peakSize_, double endSize_, double peakTime_) {
  position = at;
  angle = 0;
  spin = 0;
  velocity = Vec3d(0, 0, 0);
  mass = 0.001;
  drag = 0.001;
  spinDrag = 0;
  bounce = 0.5;
  grip = 0.1;
  noSpin = true;
  solid = false;
  fixed = false;
  falls = false;
  // Effects drift with the speed they were given: no cap on it.
  maxSpeed = -1;
  maxSpin = -1;

  life = lifeSpan_;
  lifeSpan = lifeSpan_;
  startSize = startSize_;
  peakSize = peakSize_;
  endSize = endSize_;
  peakTime = peakTime_;
  size = startSize_;

  if (billboard) billboard->remove();
  const f32 edge = toFloat(startSize);
  billboard = game.sceneManager->addBillboardSceneNode(
      nullptr, core::dimension2d<f32>(edge, edge), toFloatVector(position), -1,
      video::SColor(255, 255, 255, 255), video::SColor(255, 255, 255, 255));
  if (billboard) {
    billboard->setMaterialFlag(video::EMF_LIGHTING, false);
    // The textures are drawn on black: adding them to what lies behind makes them glow.
    billboard->setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
    billboard->setMaterialTexture(0, game.videoDriver->getTexture(texturePath.c_str()));
    EffectSquares::takeOver(billboard);
  }
  dead = false;
}

double FXNode::sizeAt(double remaining) const {
  if (peakTime < remaining)
    return peakSize + (startSize - peakSize) * (remaining - peakTime) / (lifeSpan - peakTime);
  // An effect that peaks at the very end of its life has no fade phase to interpolate in.
  if (peakTime <= 0) return endSize;
  return endSize + (peakSize - endSize) * remaining / peakTime;
}

int FXNode::afterStep(double dt) {
  life -= dt;
  if (life < 0) dead = true;
  size = sizeAt(life);
  if (billboard) {
    const f32 edge = toFloat(size);
    billboard->setSize(core::dimension2d<f32>(edge, edge));
    // The step moved the body (and the ground may have stopped it): the square follows.
    billboard->setPosition(toFloatVector(position));
  }
  return 0;
}
