#pragma once

#include <dirent.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/effects/effects_fixture.h"

/// A small flat arena in a scratch game folder holding the shipped node definitions (their
/// outlines, masses and grips; no meshes), played with real frames of the world step.
class Arena : public EffectsWorld {
 protected:
  Arena() {
    const std::string shipped = std::string(DUSTRUNNER_SOURCE_DIR) + "/data/NdeDat/";
    if (DIR* folder = opendir(shipped.c_str())) {
      while (dirent* entry = readdir(folder)) {
        const std::string file = entry->d_name;
        if (file.size() < 4 || file.substr(file.size() - 4) != ".kgn") continue;
        std::ifstream in(shipped + file, std::ios::binary);
        std::ofstream("NdeDat/" + file, std::ios::binary) << in.rdbuf();
      }
      closedir(folder);
    }
    game.gravity = 0;  // the levels are level
  }

  /// Builds a shipped definition through the factory and returns the new node (the newest of
  /// the list it went to), or null when nothing was made.
  static GameNode* place(const std::string& definition, double x, double y, double angle = 0) {
    NodeList* lists[] = {&game.activeNodes, &game.inactiveNodes, &game.sceneryNodes};
    int before[3];
    for (int i = 0; i < 3; ++i) before[i] = lists[i]->count;
    game.createNode(definition, Vec3d(x, y, 0), angle, nullptr);
    for (int i = 0; i < 3; ++i)
      if (lists[i]->count > before[i]) return lists[i]->nodes[lists[i]->count - 1];
    return nullptr;
  }
  template <class Node>
  static Node* placeAs(const std::string& definition, double x, double y, double angle = 0) {
    return dynamic_cast<Node*>(place(definition, x, y, angle));
  }

  /// Runs frames of the given length through the real world step.
  static void frames(int count, int millis = 16) {
    game.frameMillis = millis;
    for (int i = 0; i < count; ++i) game.stepWorld();
  }
  /// Runs frames until the condition holds, at most `limit` of them; true if it held.
  template <class Condition>
  static bool runUntil(Condition condition, int limit, int millis = 16) {
    game.frameMillis = millis;
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      game.stepWorld();
    }
    return condition();
  }

  static bool inList(const NodeList& list, const GameNode* node) {
    for (int i = 0; i < list.count; ++i)
      if (list.nodes[i] == node) return true;
    return false;
  }
  static bool alive(const GameNode* node) { return inList(game.activeNodes, node); }

  /// How many positional sounds of a file have been started and not yet animated away.
  static int played(const std::string& file) {
    int found = 0;
    for (CIrrKlangSceneNode* node : soundNodes())
      if (file == node->fileName()) ++found;
    return found;
  }
  /// Forgets the sounds played so far.
  static void silence() {
    for (CIrrKlangSceneNode* node : soundNodes()) node->remove();
  }
  /// Nodes of a class in a list.
  template <class Node>
  static int countOf(const NodeList& list) {
    int found = 0;
    for (int i = 0; i < list.count; ++i)
      if (dynamic_cast<Node*>(list.nodes[i])) ++found;
    return found;
  }
};
