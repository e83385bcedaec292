#pragma once

#include <irrlicht.h>

#include <vector>

/// Steps into the scene manager's drawing of a frame, between its passes (it takes the place of
/// a light manager, which is where the engine offers that; the lights are left as they are).
///
/// The sky box, which is also the sand, fills the whole screen. The engine draws it first,
/// with the depth test off, and then the bodies over it; on a software renderer every sky pixel
/// is textured whether a body covers it later or not. This draws the sky after the solid bodies
/// instead, at the far end of the depth range with the depth test on, so the pixels they cover
/// are skipped; then, the same way, what lies on the sand (contact shadows, see
/// `drawOnGround`); then the shadows.
///
/// Stencil shadows: the engine, once any shadow volume has been drawn, darkens the whole screen
/// through the stencil and then clears the whole stencil in the middle of the frame, which on a
/// software renderer costs more than everything else the shadows do. The volumes are kept out
/// of the engine's own shadow pass (see `hideFromEngine`); this draws them itself right after
/// the solid bodies, then darkens only the screen rectangles they can reach. The stencil is
/// cleared with the depth at the start of the frame instead, where the renderer does both in one.
class RenderPasses : public irr::scene::ILightManager {
 public:
  /// At most this many rectangles are darkened one by one; more are joined.
  static constexpr size_t mostShadowRects = 8;
  /// Bodies stand and lie on the sand, their meshes reaching at most a few hundredths below it
  /// (world z runs down). A volume's part deeper than this has nothing to darken.
  static constexpr irr::f32 deepestBody = 0.5f;

  explicit RenderPasses(irr::scene::ISceneManager* manager) : manager(manager) {}

  /// Draws `sky` (the engine's sky box) after the solid bodies from now on. It is kept out of
  /// the engine's own sky pass by being made invisible to it.
  void takeSky(irr::scene::ISceneNode* sky);
  /// Has `node` drawn this frame right after the sky, on the sand and behind the bodies already
  /// drawn, before the shadows and everything see-through. For its OnRegisterSceneNode.
  void drawOnGround(irr::scene::ISceneNode* node) { ground.push_back(node); }

  /// Keeps a shadow volume node out of the engine's own shadow pass; this class draws it.
  static void hideFromEngine(irr::scene::ISceneNode* shadowVolume);

  void OnPreRender(irr::core::array<irr::scene::ISceneNode*>&) override;
  void OnPostRender() override {}
  void OnRenderPassPreRender(irr::scene::E_SCENE_NODE_RENDER_PASS pass) override;
  void OnRenderPassPostRender(irr::scene::E_SCENE_NODE_RENDER_PASS) override {}
  void OnNodePreRender(irr::scene::ISceneNode*) override {}
  void OnNodePostRender(irr::scene::ISceneNode*) override {}

  /// The screen rectangles the last frame darkened through the stencil, none overlapping
  /// another (empty when it drew no shadow volume).
  const std::vector<irr::core::rect<irr::s32>>& lastShadowRects() const { return shadowRects; }
  /// What the last frame drew between the solid bodies and the shadows, in order: the sky, then
  /// what was on the ground.
  const std::vector<irr::scene::ISceneNode*>& lastGroundOrder() const { return drawn; }

 private:
  void collectShadowVolumes(irr::scene::ISceneNode* node);
  void drawGround();
  void drawShadows();
  bool onOpenGL() const;

  irr::scene::ISceneManager* manager;
  irr::scene::ISceneNode* sky = nullptr;
  std::vector<irr::scene::ISceneNode*> ground;
  std::vector<irr::scene::ISceneNode*> drawn;
  std::vector<irr::scene::ISceneNode*> volumes;
  std::vector<irr::core::rect<irr::s32>> shadowRects;
};
