/*
 * A fixed array of owned node pointers with a count. The live nodes always fill slots 0 to
 * count-1, and every slot past them is null. add appends, and the two removals delete a node and
 * close its gap, either fast or keeping order.
 */
#include "objects/node_list.h"

#include "objects/game_node.h"

int NodeList::add(GameNode* node) {
  if (count + 1 >= slotCount) return 1;
  nodes[count++] = node;
  return 0;
}

int NodeList::removeAt(int index) {
  if (index < 0 || index >= count) return 1;
  --count;
  GameNode* node = nodes[index];
  node->removeSceneNode();
  delete node;
  // count was lowered first, so this fills the gap with the last node; removing the last node
  // copies it onto itself, and the next line nulls it.
  nodes[index] = nodes[count];
  nodes[count] = nullptr;
  return 0;
}

int NodeList::removeKeepingOrder(int index) {
  if (index < 0 || index >= count) return 1;
  GameNode* node = nodes[index];
  node->removeSceneNode();
  delete node;
  for (int i = index; i + 1 < count; ++i) nodes[i] = nodes[i + 1];
  --count;
  nodes[count] = nullptr;
  return 0;
}

void NodeList::deleteAll() {
  for (int i = 0; i < count; ++i) {
    nodes[i]->removeSceneNode();
    delete nodes[i];
    nodes[i] = nullptr;
  }
  count = 0;
}

void NodeList::reset() {
  for (GameNode*& slot : nodes) slot = nullptr;
  count = 0;
}
