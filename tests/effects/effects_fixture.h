#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "effects/sound_scene_node.h"
#include "objects/game_node.h"
#include "shell/game.h"
#include "tests/support/world_fixture.h"

/// A clean world in a scratch folder, plus a look at what the effects leave in the scene.
/// Sound nodes still in the scene afterwards are taken out; the clock, the camera and the
/// frame time are set back.
class EffectsWorld : public testing::Test {
 protected:
  ~EffectsWorld() override {
    for (CIrrKlangSceneNode* node : soundNodes()) node->remove();
    game.device->getTimer()->setTime(savedTime);
    game.cameraRig = savedRig;
    irr::scene::ICameraSceneNode* camera = game.cameraRig.camera;
    camera->setUpVector(savedUp);
    camera->setPosition(savedCameraPosition);
    camera->updateAbsolutePosition();
    camera->setTarget(savedTarget);
    game.frameMillis = savedFrameMillis;
  }

  /// Every scene node of a type directly under the scene root.
  static std::vector<irr::scene::ISceneNode*> rootChildren(irr::scene::ESCENE_NODE_TYPE type) {
    std::vector<irr::scene::ISceneNode*> found;
    for (irr::scene::ISceneNode* child : game.sceneManager->getRootSceneNode()->getChildren())
      if (child->getType() == type) found.push_back(child);
    return found;
  }
  static std::vector<CIrrKlangSceneNode*> soundNodes() {
    std::vector<CIrrKlangSceneNode*> found;
    for (irr::scene::ISceneNode* child : rootChildren(CIrrKlangSceneNode::typeId))
      found.push_back(static_cast<CIrrKlangSceneNode*>(child));
    return found;
  }
  static size_t billboardCount() { return rootChildren(irr::scene::ESNT_BILLBOARD).size(); }

  /// One animation pass of the scene at a time of the device clock, in ms: what the play
  /// loop's drawing does, deletion queue included.
  static void animateAt(irr::u32 now) {
    game.device->getTimer()->setTime(now);
    game.sceneManager->drawAll();
  }

  WorldFixture world;
  irr::u32 savedTime = game.device->getTimer()->getTime();
  CameraRig savedRig = game.cameraRig;
  irr::core::vector3df savedCameraPosition = game.cameraRig.camera->getPosition();
  irr::core::vector3df savedTarget = game.cameraRig.camera->getTarget();
  irr::core::vector3df savedUp = game.cameraRig.camera->getUpVector();
  int savedFrameMillis = game.frameMillis;
};
