/*
 * Gathers the billboards of live effects, sorts them by texture and draws each run of one texture
 * as a single indexed triangle list of camera-facing quads in world coordinates. `draw` refills
 * the member vectors every call, so their capacity is reused from frame to frame; `drawBatch`
 * issues one call for what `draw` has just built and counts it.
 */
#include "effects/effect_squares.h"

#include <algorithm>

#include "effects/fx_node.h"
#include "objects/node_list.h"

using namespace irr;

namespace {

/// 16-bit indices reach 65,536 vertices: four to a square.
constexpr size_t kMostSquaresPerCall = 16384;

}  // namespace

void EffectSquares::takeOver(scene::IBillboardSceneNode* billboard) {
  if (billboard) billboard->setVisible(false);
}

void EffectSquares::draw(video::IVideoDriver* driver, const scene::ICameraSceneNode* camera,
                         const NodeList& effects) {
  // Reset first, so a frame with no squares or no camera reports 0 calls.
  drawCalls = 0;
  squares.clear();
  for (int i = 0; i < effects.count; ++i) {
    const FXNode* effect = dynamic_cast<const FXNode*>(effects.nodes[i]);
    if (effect && effect->billboard)
      squares.push_back({effect->billboard, effect->billboard->getMaterial(0).getTexture(0)});
  }
  if (squares.empty() || !camera) return;
  // Stable, so squares of one texture keep the list's order; comparing pointers only groups equal
  // textures together.
  std::stable_sort(squares.begin(), squares.end(),
                   [](const Square& a, const Square& b) { return a.texture < b.texture; });

  // Every square faces the camera the same way: `across` runs sideways on the screen, `down`
  // at right angles to it and to the line of sight.
  const core::vector3df eye = camera->getAbsolutePosition();
  core::vector3df view = camera->getTarget() - eye;
  view.normalize();
  const core::vector3df up = camera->getUpVector();
  core::vector3df across = up.crossProduct(view);
  if (across.getLength() == 0) across.set(up.Y, up.X, up.Z);
  across.normalize();
  core::vector3df down = across.crossProduct(view);
  down.normalize();
  const core::vector3df normal = -view;

  // The corners are computed in world coordinates, so the world transform is the identity.
  driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
  size_t first = 0;
  // Running on to i == size flushes the last run; that test comes first, so squares[i] is never
  // read past the end.
  for (size_t i = 0; i <= squares.size(); ++i) {
    // The cap keeps every index within u16: 16384 squares make 65536 vertices, the last numbered
    // 65535.
    const bool runEnds = i == squares.size() || squares[i].texture != squares[first].texture ||
                         i - first == kMostSquaresPerCall;
    if (!runEnds) continue;
    vertices.clear();
    indices.clear();
    for (size_t k = first; k < i; ++k) {
      scene::IBillboardSceneNode* billboard = squares[k].billboard;
      const core::vector3df at = billboard->getPosition();
      const core::dimension2df size = billboard->getSize();
      const core::vector3df h = across * (0.5f * size.Width);
      const core::vector3df v = down * (0.5f * size.Height);
      const video::SColor white(255, 255, 255, 255);
      const u16 base = u16(vertices.size());
      // 2--1   (against `down`)
      // |\ |
      // | \|
      // 3--0   (along `down`)
      vertices.emplace_back(at + h + v, normal, white, core::vector2df(1, 1));
      vertices.emplace_back(at + h - v, normal, white, core::vector2df(1, 0));
      vertices.emplace_back(at - h - v, normal, white, core::vector2df(0, 0));
      vertices.emplace_back(at - h + v, normal, white, core::vector2df(0, 1));
      const u16 corners[] = {0, 2, 1, 0, 3, 2};
      for (u16 c : corners) indices.push_back(u16(base + c));
    }
    // Every square in the run shares the texture, and the first square's whole material stands for
    // all of them.
    drawBatch(driver, squares[first].billboard->getMaterial(0));
    first = i;
  }
}

void EffectSquares::drawBatch(video::IVideoDriver* driver, const video::SMaterial& material) {
  if (vertices.empty()) return;
  driver->setMaterial(material);
  driver->drawIndexedTriangleList(vertices.data(), u32(vertices.size()), indices.data(),
                                  u32(indices.size() / 3));
  ++drawCalls;
}
