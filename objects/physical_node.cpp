#include "objects/physical_node.h"

#include <algorithm>
#include <cmath>

#include "physics/float_convert.h"
#include "shell/game.h"
#include "shell/render_passes.h"

using namespace irr;

PhysicalNode::~PhysicalNode() { removeSceneNode(); }

void PhysicalNode::applyDefinition(BodyDefinition definition) {
  name = definition.name;
  position = definition.position;
  angle = definition.angle;
  shape = definition.shape;
  mass = definition.material.mass;
  bounce = definition.material.bounce;
  grip = definition.material.grip;
  drag = definition.material.drag;
  spinDrag = definition.material.spinDrag;
  fixed = definition.fixed;
  noSpin = definition.noSpin;
  solid = definition.solid;
  velocity = definition.velocity;
  spin = definition.spin;
  maxSpeed = definition.maxSpeed;
  maxSpin = definition.maxSpin;

  dead = false;
  passive = 0;
  falls = true;
  maxHealth = -1;
  health = maxHealth;
  damage = 0;
  impactDamage = false;
  role = 0;
}

int PhysicalNode::createSceneNode(const std::string& meshFile, const std::string& textureFile,
                                  double shininess, bool withShadow) {
  scene::IAnimatedMesh* mesh = game.sceneManager->getMesh(meshFile.c_str());
  // Owned by the scene manager; removed with remove() when this node goes.
  sceneNode = game.sceneManager->addAnimatedMeshSceneNode(
      mesh, 0, -1, toFloatVector(position), core::vector3df(0, 0, toFloat(-angle)), core::vector3df(1, 1, 1));
  if (!sceneNode) return 0;
  video::ITexture* texture = game.videoDriver->getTexture(textureFile.c_str());
  for (u32 i = 0; i < sceneNode->getMaterialCount(); ++i) sceneNode->getMaterial(i).setTexture(0, texture);
  if (sceneNode->getMaterialCount() > 0) {
    video::SMaterial& material = sceneNode->getMaterial(0);
    material.AmbientColor = video::SColor(0, 150, 150, 150);
    material.EmissiveColor = video::SColor(0, 150, 150, 150);
    // The engine's default specular colour is white and, with the level's strong light, a broad
    // highlight (a low shininess) bleaches a whole rock or cactus white, and a tank seen level with
    // the light turns white from behind. Highlights are made fainter the broader they are. The
    // OpenGL driver refuses an exponent above 128 (a fragment's 1000) and would keep whatever
    // exponent the previous object left, so it is held to that range.
    const double exponent = std::clamp(shininess, 0.0, 128.0);
    const u32 sheen = static_cast<u32>(std::lround(std::min(0.45, exponent / 100.0) * 255));
    material.Shininess = toFloat(exponent);
    material.SpecularColor = video::SColor(255, sheen, sheen, sheen);
  }
  // A shadow volume shows only in a stencil buffer; without one it would still be rebuilt every
  // frame, for nothing.
  if (withShadow && game.videoDriver->queryFeature(video::EVDF_STENCIL_BUFFER))
    RenderPasses::hideFromEngine(sceneNode->addShadowVolumeSceneNode(0, -1, true, shadowReach));
  return 0;
}

void PhysicalNode::makeDoubleSided() {
  if (sceneNode) sceneNode->setMaterialFlag(video::EMF_BACK_FACE_CULLING, false);
}

int PhysicalNode::createSceneNode(const NodeArguments& args, bool withShadow) {
  return createSceneNode(args.meshFile, args.textureFile, args.shininess, withShadow);
}

BodyDefinition NodeArguments::body(BodyFlags flags, double maxSpeed, double maxSpin) const {
  BodyDefinition definition;
  definition.name = name;
  definition.position = position;
  definition.angle = angle;
  definition.shape = shape;
  definition.material = material;
  definition.fixed = (flags & Fixed) != 0;
  definition.noSpin = (flags & NoSpin) != 0;
  definition.solid = (flags & Solid) != 0;
  definition.velocity = Vec3d(0, 0, 0);
  definition.spin = 0;
  definition.maxSpeed = maxSpeed;
  definition.maxSpin = maxSpin;
  return definition;
}
