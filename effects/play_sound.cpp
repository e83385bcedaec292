#include "effects/sound_scene_node.h"
#include "objects/game_node.h"
#include "physics/float_convert.h"
#include "shell/game.h"

void GameNode::playSound(const std::string& file, double minDistance, double maxDistance) {
  if (!game.sceneManager) return;
  CIrrKlangSceneNode* node =
      new CIrrKlangSceneNode(game.soundEngine, game.sceneManager->getRootSceneNode(), game.sceneManager, 0);
  node->setFileName(file.c_str());
  node->setPosition(toFloatVector(position));
  node->setDistances(static_cast<irr::f32>(minDistance), static_cast<irr::f32>(maxDistance));
  node->playOnce(true);
  // The scene root holds the node now; keeping our creation reference would keep a finished
  // node alive after it has taken itself out of the scene.
  node->drop();
}
