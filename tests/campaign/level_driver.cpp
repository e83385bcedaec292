/*
 * Drives a shipped level headlessly for campaign tests, through the global game object. The
 * constructor seeds and loads the level. Each frame() then advances the world by 10 ms, and
 * between frames the caller's moves read the tank and the other nodes and press the controlled
 * node's controls, always passing kDt. driveTo steers along a breadth-first path on a grid, where
 * obstacle outlines are grown by per-type clearances and the path is replanned every 40 calls or
 * when the goal moves. The shell and hazard helpers return true when they have used the frame, so
 * a caller can give them priority over driving. The destructor resets the shared game so the next
 * test starts clean.
 */
#include "tests/campaign/level_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>

#include "objects/controllable_node.h"
#include "shell/game.h"
#include "shell/game_random.h"
#include "shell/play_state.h"

namespace {

constexpr double kDt = 5;  // one full physics sub-step: a 10 ms frame
constexpr double kPi = 3.141592653589793;
// Planner grid cell in world units.
constexpr double kCell = 0.5;

// Brings an angle into [-180, 180]: 270 becomes -90 and -200 becomes 160.
double wrap(double degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

// A blocking outline together with the clearance the planner keeps from it.
struct Outline {
  std::vector<LevelDriver::Point> points;
  double margin;
};

double segmentDistance(LevelDriver::Point p, LevelDriver::Point a, LevelDriver::Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::max(0.0, std::min(1.0, t));
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double outlineDistance(LevelDriver::Point p, const std::vector<LevelDriver::Point>& poly) {
  // Fewer than three points are measured from the first point only. An empty outline is 1e9 away,
  // so it never blocks.
  if (poly.size() < 3) return poly.empty() ? 1e9 : std::hypot(p.x - poly[0].x, p.y - poly[0].y);
  bool inside = true;
  double sign = 0, best = 1e9;
  for (size_t i = 0; i < poly.size(); ++i) {
    const LevelDriver::Point a = poly[i], b = poly[(i + 1) % poly.size()];
    best = std::min(best, segmentDistance(p, a, b));
    // The cross sign tells which side of the edge the point lies on. A point is inside a convex
    // outline when every nonzero sign agrees, and a point on an edge's line does not count against
    // that.
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross != 0) {
      if (sign == 0) sign = cross;
      if ((cross > 0) != (sign > 0)) inside = false;
    }
  }
  return inside ? 0 : best;
}

// The rotation sends shape (0,1) to (sin t, cos t), the same heading that bearingTo uses for angle
// t.
std::vector<LevelDriver::Point> worldOutline(const GameNode* node) {
  const double t = node->angle * kPi / 180;
  std::vector<LevelDriver::Point> out;
  for (int i = 0; i < node->shape.count; ++i) {
    const double vx = node->shape.vx[i], vy = node->shape.vy[i];
    out.push_back({std::cos(t) * vx + std::sin(t) * vy + node->position.X,
                   std::cos(t) * vy - std::sin(t) * vx + node->position.Y});
  }
  return out;
}

/// What the tank steers clear of, and how far: hazards and mines get a wide berth.
double clearanceFor(const GameNode* node) {
  const std::string& n = node->name;
  if (n == "Mine") return 2.2;
  if (n == "SpikeTrap" || n == "Coil" || n == "WreckingBall") return 2.0;
  if (n == "SpinningBlade") return 1.6;
  if (n == "EnemyDozer") return 3.5;
  // The default clearance is also the floor the planner keeps when it shrinks clearances to
  // squeeze through.
  return 1.3;
}

}  // namespace

LevelDriver::LevelDriver(const std::string& level, unsigned seed) {
  // An environment seed below 1, or text atoi cannot read, becomes 1. Seeding both the fixed clock
  // and the game's random numbers makes a run repeat exactly.
  if (const char* seedText = std::getenv("CAMPAIGN_SEED")) seed = unsigned(std::max(1, std::atoi(seedText)));
  game.fixedClockSeed = seed;
  gameSeed(seed);
  game.clearLevel();
  game.controlled = nullptr;
  game.forceWindowActive = false;
  game.paused = false;
  game.timeScale = 1.0;
  // loadedOk records the result, but mode and levelTime are reset either way.
  loadedOk = game.loadLevel(level) == 0;
  game.mode = PlayState::playing;
  game.levelTime = 0;
}

LevelDriver::~LevelDriver() {
  // Clearing the level, control and mode undoes what the constructor set, so a later test does not
  // inherit this level.
  game.fixedClockSeed = 0;
  game.clearLevel();
  game.controlled = nullptr;
  game.mode = PlayState::playing;
}

// Null when nothing is controlled, and every move checks for that.
GameNode* LevelDriver::tank() const { return game.controlled ? game.controlled->controlledNode() : nullptr; }

int LevelDriver::playState() const { return game.mode; }

// Role 1 is what enemies() counts, and planPath treats the same role as something that moves or
// dies.
std::vector<GameNode*> LevelDriver::enemies() const {
  std::vector<GameNode*> found;
  for (int i = 0; i < game.activeNodes.count; ++i)
    if (game.activeNodes.nodes[i]->role == 1 && !game.activeNodes.nodes[i]->dead)
      found.push_back(game.activeNodes.nodes[i]);
  return found;
}

// Returns the first node named Flagpole, dead or alive.
GameNode* LevelDriver::flagpole() const {
  for (int i = 0; i < game.activeNodes.count; ++i)
    if (game.activeNodes.nodes[i]->name == "Flagpole") return game.activeNodes.nodes[i];
  return nullptr;
}

GameNode* LevelDriver::nearest(const std::vector<GameNode*>& nodes) const {
  GameNode* best = nullptr;
  for (GameNode* node : nodes)
    if (!best || distanceTo(at(node)) < distanceTo(at(best))) best = node;
  return best;
}

double LevelDriver::bearingTo(Point p) const {
  const GameNode* t = tank();
  if (!t) return 0;
  // atan2(dx, dy) measures clockwise from +Y: a point due +X gives 90 and one due -Y gives 180.
  return std::atan2(p.x - t->position.X, p.y - t->position.Y) * 180 / kPi;
}

double LevelDriver::distanceTo(Point p) const {
  const GameNode* t = tank();
  // With no tank the distance is 1e9, so no reach test can pass.
  return t ? std::hypot(p.x - t->position.X, p.y - t->position.Y) : 1e9;
}

void LevelDriver::fire() {
  if (game.controlled) game.controlled->primaryFire(kDt);
}

void LevelDriver::forward() {
  if (game.controlled) game.controlled->driveForward(kDt);
}

void LevelDriver::back() {
  if (game.controlled) game.controlled->driveBack(kDt);
}

void LevelDriver::slide(bool left) {
  if (!game.controlled) return;
  if (left)
    game.controlled->sidePositive(kDt);
  else
    game.controlled->sideNegative(kDt);
}

bool LevelDriver::face(double bearing, double tolerance) {
  const GameNode* t = tank();
  if (!t || !game.controlled) return false;
  const double diff = wrap(bearing - t->angle);
  // Where the turn would end if the controls were let go now: spin decays by its drag.
  const double coast = t->spin * std::fabs(t->spin) / (2 * 0.05) * kDt / 3;
  const double ahead = diff - coast;
  // Steering aims for half the tolerance, but the return value compares the actual diff with the
  // whole tolerance. With diff 10, tolerance 4 and no spin, it steers positive and returns false.
  if (ahead > tolerance * 0.5)
    game.controlled->steerPositive(kDt);
  else if (ahead < -tolerance * 0.5)
    game.controlled->steerNegative(kDt);
  return std::fabs(diff) <= tolerance;
}

std::vector<LevelDriver::Point> LevelDriver::planPath(Point goal,
                                                      const std::vector<const GameNode*>& through) const {
  const GameNode* t = tank();
  if (!t) return {};
  std::vector<Outline> outlines;
  auto consider = [&](const GameNode* node) {
    // Skips the tank itself, dead nodes and nodes with passive 1.
    if (node == t || node->dead || node->passive == 1) return;
    // Enemies move or die; a dozer, even burning, rams: give it room.
    if (node->role == 1 && node->name != "EnemyDozer") return;
    if (std::find(through.begin(), through.end(), node) != through.end()) return;
    // Non-solid nodes do not block, except spike traps, which are avoided even though they can be
    // driven into.
    if (!node->solid && node->name != "SpikeTrap") return;
    if (node->name == "shell" || node->name == "bit" || node->name == "Door") return;
    // A blade blocks the whole 12-sided circle of its radius.
    if (node->name == "SpinningBlade") {
      std::vector<Point> ring;
      for (int i = 0; i < 12; ++i)
        ring.push_back({node->position.X + node->shape.radius * std::cos(i * kPi / 6),
                        node->position.Y + node->shape.radius * std::sin(i * kPi / 6)});
      outlines.push_back({ring, clearanceFor(node)});
      return;
    }
    outlines.push_back({worldOutline(node), clearanceFor(node)});
  };
  for (int i = 0; i < game.inactiveNodes.count; ++i) consider(game.inactiveNodes.nodes[i]);
  for (int i = 0; i < game.activeNodes.count; ++i) consider(game.activeNodes.nodes[i]);

  // The grid spans the tank and the goal plus 14 units on every side. A detour that would leave
  // this box cannot be found.
  const double minX = std::min(t->position.X, goal.x) - 14, maxX = std::max(t->position.X, goal.x) + 14;
  const double minY = std::min(t->position.Y, goal.y) - 14, maxY = std::max(t->position.Y, goal.y) + 14;
  const int w = int((maxX - minX) / kCell) + 1, h = int((maxY - minY) / kCell) + 1;
  // Where hazards stand close together (a belt of mines) the wide berth can close every gap:
  // then squeeze through with less room rather than drive straight at them.
  auto search = [&](double scale) -> std::vector<Point> {
    std::vector<char> open(size_t(w) * h, 1);
    for (const Outline& o : outlines) {
      // Never closer than a hull's half length to a hazard, even when squeezing through.
      const double margin = std::max(std::min(o.margin, 1.3), o.margin * scale);
      double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
      for (const Point& p : o.points)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      // Only cells within the margin of the outline's bounding box are tested, which keeps the
      // cost tied to the outline's size.
      const int i0 = std::max(0, int((x0 - margin - minX) / kCell));
      const int i1 = std::min(w - 1, int((x1 + margin - minX) / kCell) + 1);
      const int j0 = std::max(0, int((y0 - margin - minY) / kCell));
      const int j1 = std::min(h - 1, int((y1 + margin - minY) / kCell) + 1);
      for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i)
          if (outlineDistance({minX + i * kCell, minY + j * kCell}, o.points) < margin)
            open[size_t(j) * w + i] = 0;
    }
    auto cellOf = [&](Point p) {
      return std::make_pair(std::clamp(int(std::lround((p.x - minX) / kCell)), 0, w - 1),
                            std::clamp(int(std::lround((p.y - minY) / kCell)), 0, h - 1));
    };
    const auto [si, sj] = cellOf(at(t));
    const auto [gi, gj] = cellOf(goal);
    // The tank may start or end next to something it must not touch: those cells are let through.
    open[size_t(sj) * w + si] = 1;
    open[size_t(gj) * w + gi] = 1;
    // -1 marks a cell not yet reached. The start points to itself, which ends the walk back.
    std::vector<int> from(open.size(), -1);
    std::queue<int> frontier;
    const int start = sj * w + si, target = gj * w + gi;
    from[start] = start;
    frontier.push(start);
    const int steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    // Every step, diagonal or not, costs one, so the search finds the fewest cells rather than the
    // shortest distance, and it stops as soon as the target is reached.
    while (!frontier.empty() && from[target] < 0) {
      const int c = frontier.front();
      frontier.pop();
      for (const auto& s : steps) {
        const int ni = c % w + s[0], nj = c / w + s[1];
        if (ni < 0 || nj < 0 || ni >= w || nj >= h) continue;
        const int k = nj * w + ni;
        if (open[size_t(k)] && from[size_t(k)] < 0) from[size_t(k)] = c, frontier.push(k);
      }
    }
    if (from[size_t(target)] < 0) return {};
    std::vector<Point> cells;
    // The walk back leaves out the start cell. When start and target share a cell the path is just
    // the exact goal.
    for (int c = target; c != start; c = from[size_t(c)])
      cells.push_back({minX + (c % w) * kCell, minY + (c / w) * kCell});
    std::reverse(cells.begin(), cells.end());
    cells.push_back(goal);
    return cells;
  };
  // Full clearance is tried first and then narrower ones, so a squeeze is used only when no
  // roomier path exists.
  for (double scale : {1.0, 0.75, 0.55}) {
    std::vector<Point> cells = search(scale);
    if (!cells.empty()) return cells;
  }
  return {goal};  // nothing better known: straight on
}

bool LevelDriver::driveTo(Point goal, double reach, const std::vector<const GameNode*>& through) {
  const GameNode* t = tank();
  if (!t || !game.controlled) return false;
  // True only inside reach. Every other call spends the frame steering and returns false.
  if (distanceTo(goal) <= reach) return true;
  // replanIn counts down once per call, so the path is rebuilt every 40 calls or at once when the
  // goal moves more than 0.5.
  if (--replanIn <= 0 || std::hypot(goal.x - pathGoal.x, goal.y - pathGoal.y) > 0.5) {
    path = planPath(goal, through);
    pathGoal = goal;
    replanIn = 40;
  }
  // Steer for the first point of the path that is a little way ahead.
  while (path.size() > 1 && distanceTo(path.front()) < 1.5) path.erase(path.begin());
  const Point next = path.empty() ? goal : path.front();
  const double bearing = bearingTo(next);
  const double diff = wrap(bearing - t->angle);
  const double rad = t->angle * kPi / 180;
  // Velocity projected onto the heading (sin a, cos a); negative while going backwards.
  const double forwardSpeed = t->velocity.X * std::sin(rad) + t->velocity.Y * std::cos(rad);
  // The hull glides a long way: slow down in time, braking against the heading.
  double wanted = std::min(0.012, 0.003 * distanceTo(goal) + 0.001);
  // And before a bend: at full speed the hull needs some 5 units to turn through a right angle,
  // enough to carry it into whatever the path bends round.
  double bend = 0;
  for (const Point& p : path)
    if (distanceTo(p) < 5) bend = std::max(bend, std::fabs(wrap(bearingTo(p) - t->angle)));
  if (bend > 60)
    wanted = std::min(wanted, 0.003);
  else if (bend > 30)
    wanted = std::min(wanted, 0.006);
  // The tank faces the opposite bearing and reverses, pushing forward as a brake once its backward
  // speed reaches wanted.
  if (std::fabs(diff) > 135 && distanceTo(goal) < 3) {
    // Close and behind: back up to it rather than turning round.
    face(wrap(bearing + 180), 6);
    if (-forwardSpeed < wanted)
      game.controlled->driveBack(kDt);
    else
      game.controlled->driveForward(kDt);
    return false;
  }
  face(bearing, 4);
  // Thrust goes on only when roughly facing the target. It brakes when too fast, or when turning
  // hard while still moving faster than 0.003.
  if (std::fabs(diff) < 35 && forwardSpeed < wanted)
    game.controlled->driveForward(kDt);
  else if (forwardSpeed > wanted + 0.002 || (std::fabs(diff) >= 35 && forwardSpeed > 0.003))
    game.controlled->driveBack(kDt);
  return false;
}

bool LevelDriver::brake() {
  const GameNode* t = tank();
  if (!t || !game.controlled) return false;
  const double rad = t->angle * kPi / 180;
  const double ahead = t->velocity.X * std::sin(rad) + t->velocity.Y * std::cos(rad);
  // Velocity projected onto the tank's left, (-cos a, sin a).
  const double left = -t->velocity.X * std::cos(rad) + t->velocity.Y * std::sin(rad);
  // One push changes the speed by up to 0.00025: below that, let friction finish.
  if (ahead > 0.0003)
    game.controlled->driveBack(kDt);
  else if (ahead < -0.0003)
    game.controlled->driveForward(kDt);
  if (std::fabs(left) > 0.0003) slide(left < 0);
  // True once the tank is nearly still, so a caller can brake until it settles.
  return std::hypot(ahead, left) < 0.001;
}

bool LevelDriver::moveFacing(Point goal, Point look, double reach) {
  const GameNode* t = tank();
  if (!t || !game.controlled) return false;
  facePoint(look, 2);
  const double dist = distanceTo(goal);
  const double rad = t->angle * kPi / 180;
  const Point h{std::sin(rad), std::cos(rad)}, left{-std::cos(rad), std::sin(rad)};
  // The speed wanted toward the goal, less as it nears: the hull glides a long way.
  const double speed = dist <= reach ? 0 : std::min(0.010, 0.003 * dist);
  const Point want{dist > 0 ? (goal.x - t->position.X) / dist * speed : 0,
                   dist > 0 ? (goal.y - t->position.Y) / dist * speed : 0};
  // The gap between the wanted and the actual velocity, split along the heading and the left axis,
  // decides which thrusters to press.
  const double aheadGap = (want.x - t->velocity.X) * h.x + (want.y - t->velocity.Y) * h.y;
  const double leftGap = (want.x - t->velocity.X) * left.x + (want.y - t->velocity.Y) * left.y;
  if (aheadGap > 0.0003)
    game.controlled->driveForward(kDt);
  else if (aheadGap < -0.0003)
    game.controlled->driveBack(kDt);
  if (std::fabs(leftGap) > 0.0003) slide(leftGap > 0);
  // True only when inside reach and nearly still, so it can hold a spot while facing elsewhere.
  return dist <= reach && std::hypot(t->velocity.X, t->velocity.Y) < 0.001;
}

bool LevelDriver::guardAgainstShells() {
  const GameNode* t = tank();
  if (!t) return false;
  const GameNode* threat = nullptr;
  double threatDistance = 1e9;
  for (int i = 0; i < game.activeNodes.count; ++i) {
    const GameNode* s = game.activeNodes.nodes[i];
    if (s->name != "shell" || s->dead) continue;
    const double dx = t->position.X - s->position.X, dy = t->position.Y - s->position.Y;
    const double d = std::hypot(dx, dy);
    const double speed = std::hypot(s->velocity.X, s->velocity.Y);
    if (d > 9 || speed <= 0) continue;
    // closing is how far the shell still travels before its closest pass, and miss is how far from
    // the tank's centre that pass is.
    const double closing = (s->velocity.X * dx + s->velocity.Y * dy) / speed;
    if (closing <= 0) continue;  // going away (one of ours on its way back)
    const double miss = std::fabs(s->velocity.X * dy - s->velocity.Y * dx) / speed;
    if (miss > 2.2) continue;
    if (d < threatDistance) threat = s, threatDistance = d;
  }
  if (!threat) return false;
  // Returns true for any threat, fired or not, so the caller leaves the frame to this guard.
  const bool aimed = face(bearingTo(at(threat)), 8);
  if (aimed && threatDistance < 3.6) fire();
  return true;
}

bool LevelDriver::evadeShells() {
  const GameNode* t = tank();
  if (!t || !game.controlled) return false;
  const GameNode* threat = nullptr;
  double soonest = 1e9;
  Point away{0, 0};
  for (int i = 0; i < game.activeNodes.count; ++i) {
    const GameNode* s = game.activeNodes.nodes[i];
    if (s->name != "shell" || s->dead) continue;
    const double dx = t->position.X - s->position.X, dy = t->position.Y - s->position.Y;
    const double speed = std::hypot(s->velocity.X, s->velocity.Y);
    if (speed <= 0 || std::hypot(dx, dy) > 14) continue;
    const double ux = s->velocity.X / speed, uy = s->velocity.Y / speed;
    const double closing = dx * ux + dy * uy;
    if (closing <= 0) continue;  // going away (one of ours on its way back)
    const double missX = dx - ux * closing, missY = dy - uy * closing;
    const double miss = std::hypot(missX, missY);
    if (miss > 2.4) continue;
    // Distance along the path divided by speed, so the shell that arrives first is chosen, not the
    // nearest one.
    const double arrival = closing / speed;
    if (arrival < soonest) {
      soonest = arrival, threat = s;
      // Step out of its line on the side the tank already leans to (either way when dead on).
      away = miss > 0.05 ? Point{missX / miss, missY / miss} : Point{-uy, ux};
    }
  }
  if (!threat) return false;
  const double distance = distanceTo(at(threat));
  const double turn = std::fabs(wrap(bearingTo(at(threat)) - t->angle));
  // Only a tank at full health tries blowing shells back. A damaged one side-steps.
  const bool canFire = t->health >= t->maxHealth;
  // Near the nose and not yet too close: blow it back (that is how it hurts its shooter).
  if (canFire && turn < 25 && distance > 2.2) {
    if (face(bearingTo(at(threat)), 8) && distance < 3.6) fire();
    return true;
  }
  const double rad = t->angle * kPi / 180;
  // The tank's left is (-cos a, sin a).
  slide(-std::cos(rad) * away.x + std::sin(rad) * away.y > 0);
  return true;
}

bool LevelDriver::dodgeShells() {
  const GameNode* t = tank();
  if (!t || !game.controlled) return false;
  struct Mover {
    Point p, v;
  };
  std::vector<Mover> shells;
  for (int i = 0; i < game.activeNodes.count; ++i) {
    const GameNode* s = game.activeNodes.nodes[i];
    if (s->name != "shell" || s->dead || distanceTo(at(s)) > 16) continue;
    shells.push_back({at(s), {s->velocity.X, s->velocity.Y}});
  }
  std::vector<std::vector<Point>> hazards;
  for (int i = 0; i < game.activeNodes.count; ++i) {
    const GameNode* n = game.activeNodes.nodes[i];
    if (n->dead || distanceTo(at(n)) > 12) continue;
    if (n->name == "Mine" || n->name == "SpikeTrap" || n->name == "Coil" || n->name == "WreckingBall" ||
        n->name == "SpinningBlade")
      hazards.push_back(worldOutline(n));
  }
  const double rad = t->angle * kPi / 180;
  const Point h{std::sin(rad), std::cos(rad)}, left{-std::cos(rad), std::sin(rad)};
  // How close the tank comes to a shell (and to a hazard) over the coming 1.2 s if it holds
  // `ahead` (+1 forward, -1 back) and `side` (+1 left, -1 right) all the while.
  auto score = [&](int ahead, int side) {
    Point p = at(t), v{t->velocity.X, t->velocity.Y};
    double worst = 1e9;
    for (double time = 10; time <= 600; time += 10) {
      for (const auto& [axis, held] : {std::make_pair(h, ahead), std::make_pair(left, side)}) {
        if (held == 0) continue;
        const double along = v.x * axis.x + v.y * axis.y;
        // Speed along an axis is capped at 0.012, and each 10-unit step adds at most 10 × 0.00005,
        // signed by the held direction.
        const double room = held > 0 ? 0.012 - along : 0.012 + along;
        const double dv = std::min(std::max(room, 0.0), 10 * 0.00005) * held;
        v.x += axis.x * dv, v.y += axis.y * dv;
      }
      p.x += v.x * 10, p.y += v.y * 10;
      for (const Mover& s : shells)
        worst = std::min(worst, std::hypot(p.x - (s.p.x + s.v.x * time), p.y - (s.p.y + s.v.y * time)));
      // A hazard scores 0.4 farther than its outline distance.
      for (const auto& outline : hazards) worst = std::min(worst, outlineDistance(p, outline) + 0.4);
    }
    return worst;
  };
  const double still = score(0, 0);
  // False when standing still already keeps more than 2.2 from every shell and hazard, which
  // leaves the frame to the caller.
  if (still > 2.2) return false;
  // A single shell coming at the nose: blow it back, that is how it hurts its shooter.
  const GameNode* front = nullptr;
  int threats = 0;
  for (int i = 0; i < game.activeNodes.count; ++i) {
    const GameNode* s = game.activeNodes.nodes[i];
    if (s->name != "shell" || s->dead) continue;
    const double dx = t->position.X - s->position.X, dy = t->position.Y - s->position.Y;
    const double speed = std::hypot(s->velocity.X, s->velocity.Y);
    if (speed <= 0 || std::hypot(dx, dy) > 12) continue;
    const double closing = (dx * s->velocity.X + dy * s->velocity.Y) / speed;
    if (closing <= 0 || std::fabs(dx * s->velocity.Y - dy * s->velocity.X) / speed > 2.4) continue;
    ++threats;
    if (std::fabs(wrap(bearingTo(at(s)) - t->angle)) < 20) front = s;
  }
  // Only a lone threat near the nose, a tank at full health and a shell farther than 2.2 lead to
  // blowing the shell back.
  if (threats == 1 && front && t->health >= t->maxHealth && distanceTo(at(front)) > 2.2) {
    if (face(bearingTo(at(front)), 8) && distanceTo(at(front)) < 3.6) fire();
    return true;
  }
  int bestAhead = 0, bestSide = 0;
  double best = still;
  for (int ahead = -1; ahead <= 1; ++ahead)
    for (int side = -1; side <= 1; ++side) {
      const double value = score(ahead, side);
      // A choice must beat the best so far by 0.05, so small gains keep the earlier one. When
      // nothing beats standing still, no control is pressed but true is still returned.
      if (value > best + 0.05) best = value, bestAhead = ahead, bestSide = side;
    }
  if (bestAhead > 0) game.controlled->driveForward(kDt);
  if (bestAhead < 0) game.controlled->driveBack(kDt);
  if (bestSide != 0) slide(bestSide > 0);
  return true;
}

bool LevelDriver::keepClearOfHazards(double room) {
  const GameNode* t = tank();
  if (!t || !game.controlled) return false;
  const GameNode* nearestHazard = nullptr;
  double closest = room;
  for (int i = 0; i < game.activeNodes.count; ++i) {
    const GameNode* n = game.activeNodes.nodes[i];
    if (n->dead) continue;
    double gap;
    // A blade's gap is measured from its turning circle.
    if (n->name == "SpinningBlade")
      gap = std::hypot(n->position.X - t->position.X, n->position.Y - t->position.Y) - n->shape.radius;
    else if (n->name == "Mine" || n->name == "SpikeTrap" || n->name == "Coil" || n->name == "WreckingBall")
      gap = outlineDistance(at(t), worldOutline(n));
    else
      continue;
    // Measured from the hull's centre: its nose and tail reach about one unit.
    gap -= 1.0;
    if (gap < closest) closest = gap, nearestHazard = n;
  }
  if (!nearestHazard) return false;
  // The escape direction runs from the hazard's centre, not from the nearest point of its outline.
  double ax = t->position.X - nearestHazard->position.X, ay = t->position.Y - nearestHazard->position.Y;
  const double len = std::max(1e-6, std::hypot(ax, ay));
  ax /= len, ay /= len;
  const double rad = t->angle * kPi / 180;
  const double ahead = ax * std::sin(rad) + ay * std::cos(rad);
  const double left = -ax * std::cos(rad) + ay * std::sin(rad);
  // Each axis is pressed only when the escape direction leans more than 0.3 along it, so a hazard
  // straight behind gives a pure forward push.
  if (ahead > 0.3)
    game.controlled->driveForward(kDt);
  else if (ahead < -0.3)
    game.controlled->driveBack(kDt);
  if (std::fabs(left) > 0.3) slide(left > 0);
  return true;
}

void LevelDriver::frame() {
  // Each frame is 10 ms. The world steps before the play state updates, so this frame's hits and
  // deaths count in the state check.
  game.frameMillis = 10;
  game.levelTime += 10;
  game.stepWorld();
  game.updatePlayState(10);
  millis += 10;
}
