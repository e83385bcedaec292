/*
 * Draws the editor overlay: a vertical white line through the mouse's world point, plus the
 * outline of every active, inactive and scenery node in green, red or blue, all at z = -1.
 */
#include "objects/game_node.h"
#include "physics/collision.h"
#include "shell/game.h"

using namespace irr;

namespace {

void drawOutlines(video::IVideoDriver* driver, const NodeList& list, video::SColor colour) {
  for (int i = 0; i < list.count; ++i) {
    const Polygon outline = worldPolygon(*list.nodes[i]);
    for (int v = 0; v < outline.count; ++v) {
      // The wrap to index 0 joins the last vertex back to the first, closing the outline.
      const int next = (v + 1) % outline.count;
      driver->draw3DLine(core::vector3df(f32(outline.vx[v]), f32(outline.vy[v]), -1),
                         core::vector3df(f32(outline.vx[next]), f32(outline.vy[next]), -1), colour);
    }
  }
}

}  // namespace

void Game::drawEditorOverlay() {
  video::SMaterial material;
  material.Lighting = false;
  videoDriver->setMaterial(material);
  // An identity world transform makes the polygon coordinates be drawn as world coordinates.
  videoDriver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
  const f32 mx = f32(mouseWorld.X), my = f32(mouseWorld.Y);
  videoDriver->draw3DLine(core::vector3df(mx, my, -1), core::vector3df(mx, my, 1),
                          video::SColor(255, 255, 255, 255));
  drawOutlines(videoDriver, activeNodes, video::SColor(100, 0, 255, 0));
  drawOutlines(videoDriver, inactiveNodes, video::SColor(100, 255, 0, 0));
  drawOutlines(videoDriver, sceneryNodes, video::SColor(100, 0, 0, 255));
}
