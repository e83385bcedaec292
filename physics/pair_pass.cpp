// The pass over pairs of active bodies. Pairs are taken lower index first, then higher index,
// and each is resolved the moment it is found, so an early contact can move a body into or out
// of reach of a later one. Two implementations keep exactly that order: the plain double loop,
// and a fast one that finds the next pair in reach through a grid over a flat copy of the
// bodies' positions, speeds and radii.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "objects/game_node.h"
#include "physics/collision.h"
#include "physics/world_step.h"
#include "shell/game.h"

namespace {

// The yielding body goes first: anything against a fixed body yields; otherwise the one with
// less momentum does.
void resolvePair(Game& world, GameNode* a, GameNode* b, double speedA, double speedB, double dt) {
  if (b->fixed)
    world.resolveContact(a, b, dt);
  else if (a->fixed)
    world.resolveContact(b, a, dt);
  else if (speedA * a->mass < speedB * b->mass)
    world.resolveContact(a, b, dt);
  else
    world.resolveContact(b, a, dt);
}

void plainPass(Game& world, double dt) {
  NodeList& list = world.activeNodes;
  const int n = list.count;
  for (int i = 0; i < n - 1; ++i) {
    GameNode* a = list.nodes[i];
    if (!a->solid) continue;
    for (int j = i + 1; j < n; ++j) {
      GameNode* b = list.nodes[j];
      if (!b->solid) continue;
      if (a->fixed && a->noSpin && b->fixed && b->noSpin) continue;
      const double speedA = speedOf(*a);
      const double speedB = speedOf(*b);
      const double reach = speedA * dt + a->shape.radius + b->shape.radius + speedB * dt;
      const double dx = a->position.X - b->position.X;
      const double dy = a->position.Y - b->position.Y;
      if (reach * reach < dx * dx + dy * dy) continue;
      if (a->owner == b || b->owner == a) continue;
      resolvePair(world, a, b, speedA, speedB, dt);
    }
  }
}

// The fast pass. The solid bodies are sorted into grid cells at least twice as wide as any
// of their reaches, so a body's partners lie in the 3 x 3 cells around it; each row of three
// cells is one stretch of flat arrays. Bodies that fit no cell (big, fast, not finite, or
// moved out of their cell by a contact during the pass) sit on a short "extra" list that
// every body checks directly. The reach test itself is the plain loop's, on the same numbers
// in the same order, so both passes agree exactly.
//
// After each resolved contact the two bodies of the pair are read again. Contact callbacks
// change the two bodies of their contact; one that moved a third active body in the middle of
// the pass would be seen from that body's own next contact or the next sub-step.
class PairGrid {
 public:
  PairGrid(Game& world, double dt) : world(world), dt(dt), n(world.activeNodes.count) {}

  void run() {
    if (n < 2) return;
    readAll();
    build();
    std::vector<int> partners(n);  // room for every other body
    for (int i = 0; i < n - 1; ++i) {
      if (!solid[i]) continue;
      int count = gather(i, i, partners.data());
      for (int k = 0; k < count; ++k) {
        const int j = partners[k];
        GameNode* a = world.activeNodes.nodes[i];
        GameNode* b = world.activeNodes.nodes[j];
        if (a->owner == b || b->owner == a) continue;
        resolvePair(world, a, b, speed[i], speed[j], dt);
        refresh(j);
        if (refresh(i)) {
          // Body i moved: the rest of its row is looked for again from where it is now.
          if (!solid[i]) break;
          count = gather(i, j, partners.data());
          k = -1;
        }
      }
    }
  }

 private:
  static constexpr int none = -1;
  // A body's reach stays under half a cell by this much, so rounding cannot carry a partner
  // past the next cell.
  static constexpr double fitMargin = 0.99;

  // Reads body k; true when anything the pass looks at changed.
  bool read(int k) {
    const GameNode* node = world.activeNodes.nodes[k];
    const double newX = node->position.X, newY = node->position.Y;
    const double newSpeed = speedOf(*node), newRadius = node->shape.radius;
    const char newSolid = node->solid, newLocked = node->fixed && node->noSpin;
    const bool same = sameBits(x[k], newX) && sameBits(y[k], newY) && sameBits(speed[k], newSpeed) &&
                      sameBits(radius[k], newRadius) && solid[k] == newSolid && locked[k] == newLocked;
    x[k] = newX;
    y[k] = newY;
    speed[k] = newSpeed;
    radius[k] = newRadius;
    solid[k] = newSolid;
    locked[k] = newLocked;
    return !same;
  }
  static bool sameBits(double a, double b) { return a == b || (a != a && b != b); }

  void readAll() {
    // Scratch arrays for this pass; every entry is written before it is read. Three blocks
    // rather than one allocation per array: the pass runs every sub-step.
    doubles.reset(new double[8 * static_cast<size_t>(n)]);
    ints.reset(new int[3 * static_cast<size_t>(n)]);
    chars.reset(new char[4 * static_cast<size_t>(n)]);
    double** doubleArrays[] = {&x, &y, &speed, &radius, &slotX, &slotY, &slotSpeed, &slotRadius};
    for (size_t k = 0; k < 8; ++k) *doubleArrays[k] = doubles.get() + k * n;
    slotBody = ints.get();
    cellOf = slotBody + n;
    slotOf = cellOf + n;
    solid = chars.get();
    locked = solid + n;
    slotLocked = locked + n;
    onExtra = slotLocked + n;
    for (int k = 0; k < n; ++k) {
      const GameNode* node = world.activeNodes.nodes[k];
      x[k] = node->position.X;
      y[k] = node->position.Y;
      speed[k] = speedOf(*node);
      radius[k] = node->shape.radius;
      solid[k] = node->solid;
      locked[k] = node->fixed && node->noSpin;
    }
  }

  double extentOf(int k) const { return speed[k] * dt + radius[k]; }
  bool finiteBody(int k) const {
    return std::isfinite(x[k]) && std::isfinite(y[k]) && std::isfinite(extentOf(k));
  }
  // The cell of body k, or none when it fits no cell.
  int cellFor(int k) const {
    if (!finiteBody(k) || extentOf(k) > cellSize * 0.5 * fitMargin) return none;
    const double u = (x[k] - originX) * perCell;
    const double v = (y[k] - originY) * perCell;
    if (!(u >= 0 && u < columns && v >= 0 && v < rows)) return none;
    return (static_cast<int>(v) + 1) * stride + static_cast<int>(u) + 1;
  }

  void build() {
    // Cells twice the reach of the typical body. The few bodies reaching more than twice as
    // far as nine in ten of the others (doors among crates, a fast shot) go on the extra list
    // instead of making every cell big.
    extents.clear();
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int k = 0; k < n; ++k) {
      if (!solid[k] || !finiteBody(k)) continue;
      if (extents.empty() || x[k] < minX) minX = x[k];
      if (extents.empty() || x[k] > maxX) maxX = x[k];
      if (extents.empty() || y[k] < minY) minY = y[k];
      if (extents.empty() || y[k] > maxY) maxY = y[k];
      extents.push_back(extentOf(k));
    }
    double reach = 0;
    if (!extents.empty()) {
      std::nth_element(extents.begin(), extents.begin() + extents.size() * 9 / 10, extents.end());
      const double typical = extents[extents.size() * 9 / 10];
      for (double e : extents)
        if (e <= 2 * typical) reach = std::max(reach, e);
    }
    cellSize = std::max(reach * 2 / fitMargin, 1e-9);
    originX = minX;
    originY = minY;
    // At most about two cells a body: a wide, sparse world gets bigger cells.
    const double cellLimit = 2.0 * n + 16;
    for (;;) {
      const double spanX = (maxX - minX) / cellSize + 1, spanY = (maxY - minY) / cellSize + 1;
      if (spanX * spanY <= cellLimit) {
        columns = static_cast<int>(spanX);
        rows = static_cast<int>(spanY);
        perCell = 1 / cellSize;
        break;
      }
      cellSize *= 1.5;
    }
    fill();
  }

  // Counting sort of the fitting bodies by cell into the flat arrays.
  void fill() {
    stride = columns + 2;
    const int cells = stride * (rows + 2);
    cellStart.assign(cells + 1, 0);
    extra.clear();
    for (int k = 0; k < n; ++k) {
      cellOf[k] = none;
      slotOf[k] = none;
      onExtra[k] = 0;
      if (!solid[k]) continue;
      cellOf[k] = cellFor(k);
      if (cellOf[k] == none)
        addExtra(k);
      else
        ++cellStart[cellOf[k] + 1];
    }
    for (int c = 0; c < cells; ++c) cellStart[c + 1] += cellStart[c];
    cursor.assign(cellStart.begin(), cellStart.end() - 1);
    for (int k = 0; k < n; ++k) {
      if (cellOf[k] == none) continue;
      const int slot = cursor[cellOf[k]]++;
      slotOf[k] = slot;
      writeSlot(slot, k);
    }
  }

  void writeSlot(int slot, int k) {
    slotX[slot] = x[k];
    slotY[slot] = y[k];
    slotSpeed[slot] = speed[k];
    slotRadius[slot] = radius[k];
    slotLocked[slot] = locked[k];
    slotBody[slot] = k;
  }

  void addExtra(int k) {
    if (onExtra[k]) return;
    onExtra[k] = 1;
    extra.push_back(k);
  }

  // Reads body k again after a contact and keeps the grid true to it; true when it changed.
  bool refresh(int k) {
    if (!read(k)) return false;
    if (slotOf[k] != none) {
      if (solid[k] && cellFor(k) == cellOf[k]) {
        writeSlot(slotOf[k], k);
        return true;
      }
      slotBody[slotOf[k]] = none;  // the slot stays behind, empty
      slotOf[k] = none;
      cellOf[k] = none;
    }
    if (solid[k]) addExtra(k);
    // Many movers make the extra list slow; sort everything again.
    if (extra.size() > 64 + static_cast<size_t>(n) / 8) fill();
    return true;
  }

  bool inReach(int i, int j) const {
    if (locked[i] && locked[j]) return false;
    const double reach = speed[i] * dt + radius[i] + radius[j] + speed[j] * dt;
    const double dx = x[i] - x[j];
    const double dy = y[i] - y[j];
    return !(reach * reach < dx * dx + dy * dy);
  }

  // Every body above `after` in reach of body i, lowest index first, into `partners` (room
  // for n); returns how many.
  int gather(int i, int after, int* partners) const {
    int count = 0;
    if (slotOf[i] == none) {
      for (int j = after + 1; j < n; ++j)
        if (solid[j] && inReach(i, j)) partners[count++] = j;
      return count;
    }
    const double xi = x[i], yi = y[i], leadI = speed[i] * dt + radius[i];
    const bool lockedI = locked[i];
    // The border of empty cells around the grid spares the edge tests. Each slot is written
    // and kept only if it passes, without branches: whether a neighbour is in reach is a coin
    // toss the processor cannot predict. An empty slot (body none) never passes; every body
    // has at most one slot, so at most n - 1 pass and the writes stay in bounds.
    for (int rowStart = cellOf[i] - stride - 1; rowStart <= cellOf[i] + stride - 1; rowStart += stride) {
      const int end = cellStart[rowStart + 3];
      for (int slot = cellStart[rowStart]; slot < end; ++slot) {
        const int j = slotBody[slot];
        const double reach = leadI + slotRadius[slot] + slotSpeed[slot] * dt;
        const double dx = xi - slotX[slot];
        const double dy = yi - slotY[slot];
        const bool keep =
            (j > after) & !(lockedI & (slotLocked[slot] != 0)) & !(reach * reach < dx * dx + dy * dy);
        partners[count] = j;
        count += keep;
      }
    }
    for (int j : extra)
      if (j > after && solid[j] && inReach(i, j)) partners[count++] = j;
    if (count > 1) std::sort(partners, partners + count);
    return count;
  }

  Game& world;
  const double dt;
  const int n;
  std::unique_ptr<double[]> doubles;
  std::unique_ptr<int[]> ints;
  std::unique_ptr<char[]> chars;
  // Views into the three blocks above.
  double *x = nullptr, *y = nullptr, *speed = nullptr, *radius = nullptr;
  char *solid = nullptr, *locked = nullptr;
  double cellSize = 1;
  double perCell = 1;
  double originX = 0, originY = 0;
  int columns = 1, rows = 1;
  int stride = 3;  ///< cells in a row, the border included
  std::vector<double> extents;
  std::vector<int> cellStart, cursor, extra;
  int *cellOf = nullptr, *slotOf = nullptr;
  char* onExtra = nullptr;
  // The grid bodies sorted by cell, in flat arrays.
  double *slotX = nullptr, *slotY = nullptr, *slotSpeed = nullptr, *slotRadius = nullptr;
  char* slotLocked = nullptr;
  int* slotBody = nullptr;
};

}  // namespace

void resolveActivePairs(Game& world, double dt, PairPass pairPass) {
  if (pairPass == PairPass::plain) {
    plainPass(world, dt);
    return;
  }
  PairGrid grid(world, dt);
  grid.run();
}
