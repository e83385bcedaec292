#include "shell/render_passes.h"

#include <GL/gl.h>

#include "effects/shadow_area.h"
#include "objects/physical_node.h"

using namespace irr;

void RenderPasses::takeSky(scene::ISceneNode* sky) {
  if (sky) {
    // Tested (it is drawn at the far end of the depth range, see drawGround) but not written.
    sky->setMaterialFlag(video::EMF_ZBUFFER, true);
    sky->setMaterialFlag(video::EMF_ZWRITE_ENABLE, false);
    // Its place never changes (it follows the camera when drawn); invisible, the engine no
    // longer brings it up to date.
    sky->updateAbsolutePosition();
    sky->setVisible(false);
  }
  this->sky = sky;
}

void RenderPasses::hideFromEngine(scene::ISceneNode* shadowVolume) {
  // The engine registers only visible volumes; the mesh that owns one still rebuilds it each time
  // it is drawn, and this class draws it whatever the flag says.
  if (shadowVolume) shadowVolume->setVisible(false);
}

bool RenderPasses::onOpenGL() const {
  return manager->getVideoDriver()->getDriverType() == video::EDT_OPENGL;
}

void RenderPasses::OnPreRender(core::array<scene::ISceneNode*>&) {
  // Nothing is drawn yet: the renderer joins this to the frame's depth clear.
  if (onOpenGL() && manager->getVideoDriver()->queryFeature(video::EVDF_STENCIL_BUFFER)) {
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
}

void RenderPasses::OnRenderPassPreRender(scene::E_SCENE_NODE_RENDER_PASS pass) {
  // The engine's shadow pass comes right after the solid bodies; its own list is empty now.
  if (pass == scene::ESNRP_SHADOW) {
    drawGround();
    drawShadows();
  }
}

void RenderPasses::drawGround() {
  drawn.clear();
  // At the far end of the depth range, behind every body whatever its distance, and behind
  // anything lying flat on the sand under a contact shadow: only bare sand and sky are drawn.
  if (onOpenGL()) glDepthRange(1, 1);
  if (sky && manager->getActiveCamera()) {
    sky->render();
    drawn.push_back(sky);
  }
  for (scene::ISceneNode* node : ground) {
    node->render();
    drawn.push_back(node);
  }
  ground.clear();
  if (onOpenGL()) glDepthRange(0, 1);
}

void RenderPasses::collectShadowVolumes(scene::ISceneNode* node) {
  for (scene::ISceneNode* child : node->getChildren()) {
    if (child->getType() == scene::ESNT_SHADOW_VOLUME)
      volumes.push_back(child);
    else if (child->isVisible())
      collectShadowVolumes(child);
  }
}

void RenderPasses::drawShadows() {
  shadowRects.clear();
  volumes.clear();
  collectShadowVolumes(manager->getRootSceneNode());
  video::IVideoDriver* driver = manager->getVideoDriver();
  scene::ICameraSceneNode* camera = manager->getActiveCamera();
  if (volumes.empty() || !camera) return;

  for (scene::ISceneNode* volume : volumes) volume->render();

  const core::rect<s32> viewport = driver->getViewPort();
  const core::matrix4 viewProjection = camera->getProjectionMatrix() * camera->getViewMatrix();
  bool whole = false;
  for (scene::ISceneNode* volume : volumes) {
    const core::aabbox3df body = volume->getParent()->getTransformedBoundingBox();
    for (u32 i = 0; i < driver->getDynamicLightCount() && !whole; ++i) {
      const ShadowArea area =
          shadowVolumeArea(body, driver->getDynamicLight(i).Position, PhysicalNode::shadowReach,
                           viewProjection, viewport, camera->getNearValue(), deepestBody);
      if (area.kind == ShadowArea::whole) whole = true;
      if (area.kind == ShadowArea::part) shadowRects.push_back(area.rect);
    }
  }
  const video::SColor colour = manager->getShadowColor();
  // Only OpenGL can be told to keep to a rectangle; the others darken everything and clear the
  // stencil, as the engine did.
  if (whole || !onOpenGL()) {
    shadowRects.assign(1, viewport);
    driver->drawStencilShadow(!onOpenGL(), colour, colour, colour, colour);
    return;
  }
  joinShadowRects(shadowRects, mostShadowRects);
  // No two rectangles overlap, so no pixel is darkened twice though the stencil stays marked
  // until the next frame's clear.
  const s32 height = s32(driver->getCurrentRenderTargetSize().Height);
  glEnable(GL_SCISSOR_TEST);
  for (const core::rect<s32>& rect : shadowRects) {
    glScissor(rect.UpperLeftCorner.X, height - rect.LowerRightCorner.Y, rect.getWidth(), rect.getHeight());
    driver->drawStencilShadow(false, colour, colour, colour, colour);
  }
  glDisable(GL_SCISSOR_TEST);
}
