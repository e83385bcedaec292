#include "objects/controllable_node.h"
#include "objects/game_node.h"
#include "shell/game.h"

void Game::forgetNode(const GameNode* node) {
  if (controlled && controlled->controlledNode() == node) controlled = nullptr;
  if (heldNode == node) {
    heldNode = nullptr;
    holding = false;
  }
  // Every owner, and whatever the nodes keep themselves (a figure's host, a shell's target).
  forgetOwner(node);
}
