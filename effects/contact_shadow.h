#pragma once

#include <irrlicht.h>

#include <string>

class GameNode;

/// A soft dark patch on the sand under a body, so that what stands or hovers on the ground
/// looks as if it does. It hangs below the body's scene node, which owns it: it turns with the
/// body and goes when the body's scene node is removed. It stays flat on the ground whatever
/// the body's height and fades as the body rises, until at `fadeHeight` nothing is left.
///
/// It is drawn with the ground, right after the sky box (which is drawn after the solid bodies),
/// as if at the far end of the depth range: every body hides it, even one lying flat on the
/// sand under the patch.
class ContactShadowSceneNode : public irr::scene::ISceneNode {
 public:
  /// 'csha'
  static constexpr irr::scene::ESCENE_NODE_TYPE typeId =
      static_cast<irr::scene::ESCENE_NODE_TYPE>(MAKE_IRR_ID('c', 's', 'h', 'a'));
  /// Darkness at the centre on the ground, 0 to 1 (1 gives the texture's own darkness).
  static constexpr irr::f32 groundStrength = 1.0f;
  /// Height (world units) up to which the patch keeps its full strength: a hover tank's float.
  static constexpr irr::f32 fullHeight = 1.0f;
  /// Height (world units) from which on nothing is drawn.
  static constexpr irr::f32 fadeHeight = 8.0f;
  /// How far above the sand (world units) the patch lies.
  static constexpr irr::f32 lift = 0.02f;

  /// A patch covering `area` (world units in the parent's own frame, x across and y along
  /// the body's heading) under parent.
  ContactShadowSceneNode(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager,
                         const irr::core::rectf& area, irr::video::ITexture* texture);

  /// On the ground under the parent, turned as the parent is turned about the vertical.
  void updateAbsolutePosition() override;
  void OnRegisterSceneNode() override;
  void render() override;
  const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box; }
  irr::u32 getMaterialCount() const override { return 1; }
  irr::video::SMaterial& getMaterial(irr::u32) override { return material; }
  irr::scene::ESCENE_NODE_TYPE getType() const override { return typeId; }

  /// How dark the patch is drawn now, from the parent's height: 0 (not drawn) to
  /// `groundStrength`.
  irr::f32 strength() const { return currentStrength; }
  /// The strength for a body whose scene node is `height` world units above the ground.
  static irr::f32 strengthAt(irr::f32 height);

 private:
  irr::video::S3DVertex vertices[4];
  irr::core::aabbox3d<irr::f32> box;
  irr::video::SMaterial material;
  irr::f32 currentStrength = groundStrength;
};

/// Whether bodies of this definition type get a contact shadow: not the dunes and rubble that
/// are part of the ground, not shells, and not what rides on another body (pilot, general,
/// flag), whose host has one.
bool castsContactShadow(const std::string& typeName);

/// Puts a contact shadow under the node's scene node, sized from its outline; nothing when it
/// has no scene node. The scene node owns it.
void addContactShadow(GameNode& node);
