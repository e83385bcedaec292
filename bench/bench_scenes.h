#pragma once

#include <string>
#include <vector>

/// One box of a reference scene file: position, angle in radians, velocity per second.
struct SceneBox {
  double x, y, angleRadians, vx, vy;
};

/// Reads "scene_N<n>.txt": two comment lines, then one box a line. Empty when unreadable.
std::vector<SceneBox> readSceneFile(const std::string& path);

/// Clears the world and builds the walled arena of the reference scene, boxes as crates
/// (with scene nodes) and walls as obstacles, through the node factory. With `countContacts`
/// the crates count the contacts they take part in (see `contactsCounted`).
void buildArena(const std::vector<SceneBox>& boxes, bool countContacts);
/// Pairs resolved since the arena was built, when it was built with `countContacts`.
double contactsCounted();
/// Clears the world and builds a typical level: 150 mixed bodies (crates, doors, obstacles,
/// scenery) with 20 force fields sweeping across them, on level ground without gravity.
void buildTypicalLevel();
