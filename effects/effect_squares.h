#pragma once

#include <irrlicht.h>

#include <vector>

class NodeList;

/// Draws every live effect's glowing square in a few calls instead of one each.
///
/// A blower or a burst keeps up to a couple of hundred squares alive, and on a software renderer
/// each draw call costs more than its pixels. The squares are all additive (see `FXNode`) and
/// never write depth, so the order they are drawn in changes no pixel: this gathers them by
/// texture and draws each texture's squares together, facing the camera exactly as the engine's
/// own billboards would. The effects keep their billboards, hidden from the engine, to hold each
/// square's place, size and material.
class EffectSquares {
 public:
  /// Hides an effect's billboard from the engine's own drawing; `draw` draws it instead.
  static void takeOver(irr::scene::IBillboardSceneNode* billboard);

  /// Draws the squares of the effects in `effects` (other kinds of node are skipped) as the
  /// camera sees them. Call after the scene manager has drawn the scene, while its view and
  /// projection are still set.
  void draw(irr::video::IVideoDriver* driver, const irr::scene::ICameraSceneNode* camera,
            const NodeList& effects);

  /// How many draw calls the last `draw` made (one per texture, more for a very large batch).
  int lastDrawCalls() const { return drawCalls; }

 private:
  struct Square {
    irr::scene::IBillboardSceneNode* billboard;
    irr::video::ITexture* texture;
  };
  void drawBatch(irr::video::IVideoDriver* driver, const irr::video::SMaterial& material);

  std::vector<Square> squares;
  std::vector<irr::video::S3DVertex> vertices;
  std::vector<irr::u16> indices;
  int drawCalls = 0;
};
