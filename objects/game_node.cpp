/*
 * The default hooks do nothing and return 0, so subclasses override only what they need.
 */
#include "objects/game_node.h"

int GameNode::stepUpdate(double) { return 0; }
int GameNode::afterStep(double) { return 0; }
int GameNode::applyField(GameNode*, double, double) { return 0; }
int GameNode::onHit(GameNode*, irr::core::vector2d<double>) { return 0; }
int GameNode::onTouch(GameNode*) { return 0; }
void GameNode::forget(const GameNode*) {}

void GameNode::removeSceneNode() {
  if (sceneNode) {
    sceneNode->remove();
    // Clearing the pointer makes a second call harmless.
    sceneNode = nullptr;
  }
}
