#pragma once

#include <irrlicht.h>

#include <vector>

/// Steps into the scene manager's drawing of a frame, between its passes (it takes the place of
/// a light manager, which is where the engine offers that; the lights are left as they are).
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

 private:
  void collectShadowVolumes(irr::scene::ISceneNode* node);
  void drawShadows();
  bool onOpenGL() const;

  irr::scene::ISceneManager* manager;
  std::vector<irr::scene::ISceneNode*> volumes;
  std::vector<irr::core::rect<irr::s32>> shadowRects;
};
