#include "effects/contact_shadow.h"

#include <algorithm>

#include "objects/game_node.h"
#include "shell/game.h"
#include "shell/render_passes.h"

using namespace irr;

namespace {

/// The patch darkens from its rim to its middle, so it reaches well beyond the outline for the
/// part that shows round the body to be dark enough: by a margin plus a share of the outline's
/// smaller half size (world units), the same on every side, so long walls do not get long dark
/// tails at their ends.
constexpr f32 kMargin = 0.2f;
constexpr f32 kSpread = 1.0f;

}  // namespace

ContactShadowSceneNode::ContactShadowSceneNode(scene::ISceneNode* parent, scene::ISceneManager* manager,
                                               const core::rectf& area, video::ITexture* texture)
    : scene::ISceneNode(parent, manager, -1) {
  const core::vector3df up(0, 0, -1);
  const video::SColor colour(255, 255, 255, 255);
  vertices[0] =
      video::S3DVertex(area.UpperLeftCorner.X, area.UpperLeftCorner.Y, 0, up.X, up.Y, up.Z, colour, 0, 0);
  vertices[1] =
      video::S3DVertex(area.LowerRightCorner.X, area.UpperLeftCorner.Y, 0, up.X, up.Y, up.Z, colour, 1, 0);
  vertices[2] =
      video::S3DVertex(area.LowerRightCorner.X, area.LowerRightCorner.Y, 0, up.X, up.Y, up.Z, colour, 1, 1);
  vertices[3] =
      video::S3DVertex(area.UpperLeftCorner.X, area.LowerRightCorner.Y, 0, up.X, up.Y, up.Z, colour, 0, 1);
  box.reset(vertices[0].Pos);
  for (const video::S3DVertex& vertex : vertices) box.addInternalPoint(vertex.Pos);

  // Multiplies the sand by the texture (white at the rim leaves it as it is), weakened by the
  // vertex alpha: sand × (1 − alpha × (1 − texture)). The colour carries the same alpha.
  material.MaterialType = video::EMT_ONETEXTURE_BLEND;
  material.MaterialTypeParam = video::pack_textureBlendFunc(
      video::EBF_DST_COLOR, video::EBF_ONE_MINUS_SRC_ALPHA, video::EMFN_MODULATE_1X, video::EAS_VERTEX_COLOR);
  material.setTexture(0, texture);
  material.Lighting = false;
  material.BackfaceCulling = false;
  // Drawn on the sand after the bodies, at the far end of the depth range: the depth test keeps
  // it off every body.
  material.ZBuffer = video::ECFN_LESSEQUAL;
  material.ZWriteEnable = false;
  material.TextureLayer[0].TextureWrapU = video::ETC_CLAMP_TO_EDGE;
  material.TextureLayer[0].TextureWrapV = video::ETC_CLAMP_TO_EDGE;
}

f32 ContactShadowSceneNode::strengthAt(f32 height) {
  if (height <= fullHeight) return groundStrength;
  if (height >= fadeHeight) return 0;
  return groundStrength * (fadeHeight - height) / (fadeHeight - fullHeight);
}

void ContactShadowSceneNode::updateAbsolutePosition() {
  if (!Parent) {
    ISceneNode::updateAbsolutePosition();
    return;
  }
  // Only the parent's place on the ground and its turn about the vertical: a body lifted by a
  // blast leaves its shadow on the sand.
  const core::vector3df at = Parent->getAbsolutePosition();
  AbsoluteTransformation.makeIdentity();
  AbsoluteTransformation.setRotationDegrees(core::vector3df(0, 0, Parent->getRotation().Z));
  AbsoluteTransformation.setTranslation(core::vector3df(at.X, at.Y, -lift));
  currentStrength = strengthAt(-at.Z);
}

void ContactShadowSceneNode::OnRegisterSceneNode() {
  // With the sky box, whose floor is the ground: right after it.
  if (IsVisible && currentStrength > 0 && !SceneManager->isCulled(this)) {
    if (game.renderPasses)
      game.renderPasses->drawOnGround(this);
    else
      SceneManager->registerNodeForRendering(this, scene::ESNRP_SKY_BOX);
  }
  ISceneNode::OnRegisterSceneNode();
}

void ContactShadowSceneNode::render() {
  video::IVideoDriver* driver = SceneManager->getVideoDriver();
  const u32 alpha = u32(currentStrength * 255);
  const video::SColor colour(alpha, alpha, alpha, alpha);
  for (video::S3DVertex& vertex : vertices) vertex.Color = colour;
  static const u16 indices[] = {0, 1, 2, 0, 2, 3};
  driver->setMaterial(material);
  driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
  driver->drawIndexedTriangleList(vertices, 4, indices, 2);
}

bool castsContactShadow(const std::string& typeName) {
  static const char* const without[] = {"Scenery", "SceneryDS", "Projectile", "Pilot", "BigBad", "Flag"};
  return std::none_of(std::begin(without), std::end(without),
                      [&typeName](const char* name) { return typeName == name; });
}

void addContactShadow(GameNode& node) {
  if (!node.sceneNode) return;
  const Polygon& shape = node.shape;
  f32 minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (int i = 0; i < shape.count; ++i) {
    minX = std::min(minX, f32(shape.vx[i])), maxX = std::max(maxX, f32(shape.vx[i]));
    minY = std::min(minY, f32(shape.vy[i])), maxY = std::max(maxY, f32(shape.vy[i]));
  }
  const f32 grow = kMargin + kSpread * std::min(maxX - minX, maxY - minY) / 2;
  const core::rectf area(minX - grow, minY - grow, maxX + grow, maxY + grow);
  video::ITexture* texture = game.videoDriver->getTexture("2dnImg/ContactShadow.jpg");
  // The scene node holds the only reference once this one is dropped.
  ContactShadowSceneNode* shadow =
      new ContactShadowSceneNode(node.sceneNode, game.sceneManager, area, texture);
  shadow->drop();
}
