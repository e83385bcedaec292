/*
 * Provides the moves a level's scripted driver combines: finding live bodies by name, blasting one
 * toward a point, holding a standoff against a gun, baiting a dozer onto a killer, and reaching
 * the flag. Each move looks at the global game world as it stands, presses the controls for one
 * frame through LevelDriver and returns. A caller therefore calls the same move once per frame
 * until the condition it waits for holds. No move keeps state of its own between calls.
 */
#include "tests/campaign/driver_moves.h"

#include <algorithm>
#include <cmath>

#include "shell/game.h"

using Point = LevelDriver::Point;

bool isNamed(const GameNode* node, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (node->name == n) return true;
  return false;
}

// Dead nodes are skipped. The order is the order of game.activeNodes.
std::vector<GameNode*> bodiesNamed(std::initializer_list<const char*> names) {
  std::vector<GameNode*> found;
  for (int i = 0; i < game.activeNodes.count; ++i)
    if (!game.activeNodes.nodes[i]->dead && isNamed(game.activeNodes.nodes[i], names))
      found.push_back(game.activeNodes.nodes[i]);
  return found;
}

GameNode* nearestTo(Point p, const std::vector<GameNode*>& nodes) {
  GameNode* best = nullptr;
  // The strict comparison keeps the first of equally near bodies. An empty list returns null.
  double bestDistance = 1e9;
  for (GameNode* n : nodes) {
    const double dist = std::hypot(n->position.X - p.x, n->position.Y - p.y);
    if (dist < bestDistance) best = n, bestDistance = dist;
  }
  return best;
}

bool shove(LevelDriver& d, GameNode* body, Point target) {
  const Point b = LevelDriver::at(body);
  const double len = std::hypot(target.x - b.x, target.y - b.y);
  // When the body already sits on the target there is no direction to push, and dividing by len
  // would fail.
  if (len < 1e-6) return false;
  const Point dir{(target.x - b.x) / len, (target.y - b.y) / len};
  // The firing spot is 3 units behind the body, on the side away from the target: body (0,0) and
  // target (10,0) give dir (1,0) and spot (-3,0).
  const Point spot{b.x - dir.x * 3.0, b.y - dir.y * 3.0};
  // Near enough: a hull that glides cannot stop on a coin, and the blast is wide.
  if (d.distanceTo(spot) > 1.2) {
    d.driveTo(spot, 0.5);
    return false;
  }
  // The blast goes only once facePoint reports the nose within 2.5 of the body's bearing. Until
  // then the frame is spent turning.
  if (d.facePoint(b, 2.5)) {
    d.fire();
    return true;
  }
  return false;
}

void duelAtStandoff(LevelDriver& d, const GameNode* enemy, double standoff) {
  const Point e = LevelDriver::at(enemy);
  const Point t = LevelDriver::at(d.tank());
  // The clamp keeps the division finite when the tank sits on the enemy.
  const double len = std::max(0.1, std::hypot(t.x - e.x, t.y - e.y));
  const Point spot{e.x + (t.x - e.x) / len * standoff, e.y + (t.y - e.y) / len * standoff};
  // The tank holds position only inside a band: with standoff 6 it drives whenever it is farther
  // than 7.5 or nearer than 3.
  if (len > standoff + 1.5 || len < standoff - 3) {
    d.driveTo(spot, 1.0);
    return;
  }
  // A turret hunting a still target can swing to and fro past it for ever: keep edging sideways,
  // as a player would, so it settles on its aim.
  d.facePoint(e, 2);
  // phase cycles through 0..239. Every fourth phase slides, toward slide(true) for phases below
  // 120 and the other way after.
  const int phase = d.elapsed() / 10 % 240;
  if (phase % 4 == 0) d.slide(phase < 120);
}

void runFrom(LevelDriver& d, Point danger) {
  const Point t = LevelDriver::at(d.tank());
  const double len = std::max(0.1, d.distanceTo(danger));
  // The target lies 6 units further along the line from the danger through the tank. The clamp
  // avoids dividing by zero.
  d.driveTo({t.x + (t.x - danger.x) / len * 6, t.y + (t.y - danger.y) / len * 6}, 1.0);
}

void waitBeyond(LevelDriver& d, const GameNode* dozer, const GameNode* killer) {
  const Point z = LevelDriver::at(dozer);
  const Point m = LevelDriver::at(killer);
  const double len = std::max(0.1, std::hypot(m.x - z.x, m.y - z.y));
  // The spot lies 4.5 units past the killer, on the line from the dozer: dozer (0,0) and killer
  // (3,4) give len 5 and spot (5.7, 7.6).
  const Point spot{m.x + (m.x - z.x) / len * 4.5, m.y + (m.y - z.y) / len * 4.5};
  if (d.distanceTo(spot) > 0.8)
    d.driveTo(spot, 0.6);
  else
    d.facePoint(z, 3);
}

void meetDozer(LevelDriver& d, const GameNode* dozer, const GameNode* killer) {
  const Point z = LevelDriver::at(dozer);
  // Negative health is taken as a dozer that is burning but not yet gone.
  if (dozer->health < 0) {
    runFrom(d, z);
    return;
  }
  if (d.distanceTo(z) < 5) {
    if (d.facePoint(z, 6)) d.fire();
    return;
  }
  // Without a killer, a dozer farther than five units gets no move this frame.
  if (killer) waitBeyond(d, dozer, killer);
}

void touchTheFlag(LevelDriver& d) {
  GameNode* flag = d.flagpole();
  // Getting away from a hazard takes the whole frame. Passing the flag in through keeps the
  // planner from routing round the pole the tank must touch.
  if (d.keepClearOfHazards()) return;
  if (flag) d.driveTo(LevelDriver::at(flag), 0.3, {flag});
}
