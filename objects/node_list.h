#pragma once

class GameNode;

/// A fixed-size list of game objects. The list owns its nodes: removing one deletes it.
class NodeList {
 public:
  static constexpr int slotCount = 1024;

  NodeList() { reset(); }
  ~NodeList() = default;  // the Game empties its lists explicitly, in a fixed order
  NodeList(const NodeList&) = delete;
  NodeList& operator=(const NodeList&) = delete;

  /// Stores the node; 1 (and nothing stored) when the list already holds 1,023 nodes.
  int add(GameNode* node);
  /// Removes its scene node, deletes the node at index and moves the last node into the gap.
  /// 1 when index is past the end.
  int removeAt(int index);
  /// Removes its scene node and deletes the node at index; later nodes move down by one, so
  /// the others keep their order. 1 when index is past the end.
  int removeKeepingOrder(int index);
  /// Deletes every node, removing their scene nodes.
  void deleteAll();
  /// Forgets every node without deleting it (start-up only).
  void reset();

  GameNode* nodes[slotCount];
  int count = 0;
};
